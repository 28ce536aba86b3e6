	Belagart	Stärke	Unten	Oben	Links	Rechts	Schräg	Uk.Sparren	Oben	Unten	Seite												
5.Belag																							
4.Belag																							
3.Belag																							
2.Belag	Estrich	5																					
1.Belag	Trittschalldämmung	3																					
Decke	Beton	20																					
1.Belag	Putz	1,5																					
2.Belag																							
3.Belag																							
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
width	3	8.016
width	4	8.016
width	5	9.1849999999999987
width	6	9.1849999999999987
width	7	9.1849999999999987
width	8	0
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
cell	5	0	0	t	Links	
cell	6	0	0	t	Rechts	
cell	7	0	0	t	Schräg	
cell	8	0	0	t	Uk.Sparren	
cell	9	0	0	t	Oben	
cell	10	0	0	t	Unten	
cell	11	0	0	t	Seite	
cell	0	1	0	t	5.Belag	
cell	0	2	0	t	4.Belag	
cell	0	3	0	t	3.Belag	
cell	0	4	0	t	2.Belag	
cell	1	4	0	t	Estrich	
cell	2	4	0	t	5	
cell	0	5	0	t	1.Belag	
cell	1	5	0	t	Trittschalldämmung	
cell	2	5	0	t	3	
cell	0	6	1	t	Decke	
cell	1	6	1	t	Beton	
cell	2	6	1	t	20	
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
cell	1	7	0	t	Putz	
cell	2	7	0	t	1,5	
cell	0	8	0	t	2.Belag	
cell	0	9	0	t	3.Belag	
cell	0	10	0	t	4.Belag	
cell	0	11	0	t	5.Belag	
