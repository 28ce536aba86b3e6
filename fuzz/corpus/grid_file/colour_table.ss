																				
	Holzständer	0,625	0			Schalung			0,2	0,5	Dampfbremse									
	Gipskarton	1,25	0	2,5	0	Lattung	0,625				Winddichtung									
	OSB	1,25	0,3	2,5	0,3	Fassade Lärche			0,146	0,4										
	Holzfaser	0,6	0	2,5	0	Mineralwolle														
	Putz					Mauerwerk														
	DWD	0,625	0	2,5	0	Beton														
	Installationsebene	0,625				Gipsfaser	1,25	0	2,5	0										
#vovida-grid 1
size	20	7
options	1	1	12632256	0	0	0	1	1
style	0	0	2	60	0	4294967295	4294967295	0	0	0		
style	1	3	2	60	0	12632256	0	0	0	0		
style	2	3	2	60	0	12632256	8388608	0	0	0		
style	3	3	2	60	0	12632256	32768	0	0	0		
style	4	3	2	60	0	12632256	8421376	0	0	0		
style	5	3	2	60	0	12632256	128	0	0	0		
style	6	3	2	60	0	12632256	8388736	0	0	0		
style	7	3	2	60	0	12632256	32896	0	0	0		
style	8	3	2	60	0	12632256	8421504	0	0	0		
style	9	3	2	60	0	12632256	16711680	0	0	0		
style	10	3	2	60	0	12632256	65280	0	0	0		
style	11	3	2	60	0	12632256	16776960	0	0	0		
style	12	3	2	60	0	12632256	255	0	0	0		
style	13	3	2	60	0	12632256	16711935	0	0	0		
style	14	3	2	60	0	12632256	65535	0	0	0		
style	15	3	2	60	0	12632256	0	0	0	0		
style	16	3	2	60	0	12632256	8388608	0	0	0		
style	17	3	2	60	0	12632256	32768	0	0	0		
style	18	3	2	60	0	12632256	8421376	0	0	0		
style	19	3	2	60	0	12632256	128	0	0	0		
style	20	3	2	60	0	12632256	8388736	0	0	0		
style	21	3	2	60	0	12632256	32896	0	0	0		
style	22	3	2	60	0	12632256	8421504	0	0	0		
style	23	3	2	60	0	12632256	16711680	0	0	0		
style	24	3	2	60	0	12632256	65280	0	0	0		
style	25	3	2	60	0	12632256	16776960	0	0	0		
style	26	3	2	60	0	12632256	255	0	0	0		
style	27	3	2	60	0	12632256	16711935	0	0	0		
style	28	3	2	60	0	12632256	65535	0	0	0		
width	1	8
width	2	0
width	3	0
width	4	0
width	5	0
width	6	8
width	7	0
width	8	0
width	9	0
width	10	0
width	11	8
width	12	0
width	13	0
width	14	0
width	15	0
width	16	8
width	17	0
width	18	0
width	19	0
width	20	0
cell	1	1	1	t	Holzständer	
cell	2	1	0	t	0,625	
cell	3	1	0	t	0	
cell	4	1	0	t		
cell	5	1	0	t		
cell	6	1	8	t	Schalung	
cell	7	1	0	t		
cell	8	1	0	t		
cell	9	1	0	t	0,2	
cell	10	1	0	t	0,5	
cell	11	1	15	t	Dampfbremse	
cell	16	1	22	t		
cell	1	2	2	t	Gipskarton	
cell	2	2	0	t	1,25	
cell	3	2	0	t	0	
cell	4	2	0	t	2,5	
cell	5	2	0	t	0	
cell	6	2	9	t	Lattung	
cell	7	2	0	t	0,625	
cell	8	2	0	t		
cell	9	2	0	t		
cell	10	2	0	t		
cell	11	2	16	t	Winddichtung	
cell	16	2	23	t		
cell	1	3	3	t	OSB	
cell	2	3	0	t	1,25	
cell	3	3	0	t	0,3	
cell	4	3	0	t	2,5	
cell	5	3	0	t	0,3	
cell	6	3	10	t	Fassade Lärche	
cell	7	3	0	t		
cell	8	3	0	t		
cell	9	3	0	t	0,146	
cell	10	3	0	t	0,4	
cell	11	3	17	t		
cell	16	3	24	t		
cell	1	4	4	t	Holzfaser	
cell	2	4	0	t	0,6	
cell	3	4	0	t	0	
cell	4	4	0	t	2,5	
cell	5	4	0	t	0	
cell	6	4	11	t	Mineralwolle	
cell	11	4	18	t		
cell	16	4	25	t		
cell	1	5	5	t	Putz	
cell	6	5	12	t	Mauerwerk	
cell	11	5	19	t		
cell	16	5	26	t		
cell	1	6	6	t	DWD	
cell	2	6	0	t	0,625	
cell	3	6	0	t	0	
cell	4	6	0	t	2,5	
cell	5	6	0	t	0	
cell	6	6	13	t	Beton	
cell	11	6	20	t		
cell	16	6	27	t		
cell	1	7	7	t	Installationsebene	
cell	2	7	0	t	0,625	
cell	3	7	0	t		
cell	4	7	0	t		
cell	5	7	0	t		
cell	6	7	14	t	Gipsfaser	
cell	7	7	0	t	1,25	
cell	8	7	0	t	0	
cell	9	7	0	t	2,5	
cell	10	7	0	t	0	
cell	11	7	21	t		
cell	16	7	28	t		
