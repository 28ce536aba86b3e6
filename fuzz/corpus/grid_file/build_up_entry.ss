	Belagart	Stärke	Unten	Oben	Ok.Sparren	Uk.Sparren	Ok.Sparren	Uk.Sparren	Oben	Unten	Seite												
5.Belag																							
4.Belag																							
3.Belag	Putz	1																					
2.Belag	Holzfaser	6																					
1.Belag	DWD	1,6																					
Wand	Holzständer	16																					
1.Belag	OSB	1,5																					
2.Belag	Installationsebene	4																					
3.Belag	Gipskarton	1,25																					
4.Belag																							
5.Belag																							
#vovida-grid 1
size	23	11
options	1	1	12632256	0	0	0	1	1
style	0	0	2	60	0	4294967295	4294967295	0	0	0		
style	1	0	2	60	0	16770815	4294967295	0	0	0		
width	0	6.6799999999999997
width	1	13.4435
width	2	5.0099999999999998
width	3	5.0099999999999998
width	4	5.0099999999999998
width	5	8.3499999999999996
width	6	8.3499999999999996
width	7	8.3499999999999996
width	8	8.3499999999999996
width	9	5.0099999999999998
width	10	5.0099999999999998
width	11	4.6759999999999993
width	12	0
width	13	0
width	14	0
width	15	0
width	16	0
width	17	0
width	18	0
width	19	0
width	20	0
width	21	0
width	22	0
width	23	0
cell	1	0	0	t	Belagart	
cell	2	0	0	t	Stärke	
cell	3	0	0	t	Unten	
cell	4	0	0	t	Oben	
cell	5	0	0	t	Ok.Sparren	
cell	6	0	0	t	Uk.Sparren	
cell	7	0	0	t	Ok.Sparren	
cell	8	0	0	t	Uk.Sparren	
cell	9	0	0	t	Oben	
cell	10	0	0	t	Unten	
cell	11	0	0	t	Seite	
cell	0	1	0	t	5.Belag	
cell	0	2	0	t	4.Belag	
cell	0	3	0	t	3.Belag	
cell	1	3	0	t	Putz	
cell	2	3	0	t	1	
cell	0	4	0	t	2.Belag	
cell	1	4	0	t	Holzfaser	
cell	2	4	0	t	6	
cell	0	5	0	t	1.Belag	
cell	1	5	0	t	DWD	
cell	2	5	0	t	1,6	
cell	0	6	1	t	Wand	
cell	1	6	1	t	Holzständer	
cell	2	6	1	t	16	
cell	3	6	1	t		
cell	4	6	1	t		
cell	5	6	1	t		
cell	6	6	1	t		
cell	7	6	1	t		
cell	8	6	1	t		
cell	9	6	1	t		
cell	10	6	1	t		
cell	11	6	1	t		
cell	0	7	0	t	1.Belag	
cell	1	7	0	t	OSB	
cell	2	7	0	t	1,5	
cell	0	8	0	t	2.Belag	
cell	1	8	0	t	Installationsebene	
cell	2	8	0	t	4	
cell	0	9	0	t	3.Belag	
cell	1	9	0	t	Gipskarton	
cell	2	9	0	t	1,25	
cell	0	10	0	t	4.Belag	
cell	0	11	0	t	5.Belag	
