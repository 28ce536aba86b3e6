		
	A	5.493
-	Sum	5.493
#vovida-grid 1
size	2	2
options	1	0	15132390	1	5	0	1	1
style	0	0	2	60	0	4294967295	4294967295	0	0	0		
style	1	1	3	60	2	4294967295	4294967295	0	0	0		
colstyle	2	1	3	60	2	4294967295	4294967295	0	0	0		
width	1	15
height	2	0
cell	1	1	0	t	A	
cell	2	1	1	n	5.4934	
cell	0	2	0	t	-	
cell	1	2	0	t	Sum	
cell	2	2	1	t		SUM(B1:B1)
