*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ORTHOTROPIC_THERMAL
1,1.600E-09,100000.0,20000.0,30000.0,0.1,0.2,0.3
5000.0,4000.0,6000.0,0.00001,0.00002,0.00003,3.0
,,,,,
0.0,0.0,1.0,,,,30.0
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SOLID
1,1
*PART
material type # 21 (Thermal Orthotropic Elastic)                                
1,1,1,0,1,0,0,0
$
$ DEFINITION OF MATERIAL     2
$
*MAT_ORTHOTROPIC_THERMAL
2,1.600E-09,100000.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,2.0
,,,1.0,0.0,0.0
,,,0.0,1.0,0.0,
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SOLID
2,1
*PART
material type # 21 (Thermal Orthotropic Elastic)                                
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_COMPOSITE_DAMAGE
3,1.500E-09,100000.0,20000.0,30000.0,0.1,0.2,0.3
5000.0,4000.0,6000.0,2000.0,3.0,1.0
,,,,,
1.0,1.0,0.0,,,,30.0
10.0,20.0,30.0,40.0,0.5,60.0,70.0,80.0
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SOLID
3,1
*PART
material type # 22 (Fiber Composite with Damage)                                
3,3,3,0,3,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_COMPOSITE_DAMAGE
4,1.500E-09,100000.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,4.0,0.0
1.0,2.0,3.0,,,
0.0,1.0,0.0,,,
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
*HOURGLASS
4,0,0.0,0,0.0,0.0
*SECTION_SOLID
4,1
*PART
material type # 22 (Fiber Composite with Damage)                                
4,4,4,0,4,0,0,0
$
$ DEFINITION OF MATERIAL     5
$
*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC
5,1.700E-09,3.0
,,,,,
1.0,0.0,0.0,,,
100000.0,20000.0,30000.0,0.1,0.2,0.3
0.00001,0.00004,0.00007,5000.0,4000.0,6000.0,20.0
110000.0,21000.0,31000.0,0.11,0.21,0.31
0.00002,0.00005,0.00008,5100.0,4100.0,6100.0,100.0
120000.0,22000.0,32000.0,0.12,0.22,0.32
0.00003,0.00006,0.00009,5200.0,4200.0,6200.0,200.0
*HOURGLASS
5,0,0.0,0,0.0,0.0
*SECTION_SOLID
5,1
*PART
material type # 23 (Thermal Orthotropic Elastic Laminate)                       
5,5,5,0,5,0,0,0
$
$ DEFINITION OF MATERIAL     6
$
*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC
6,1.700E-09,2.0
,,,0.0,1.0,0.0
,,,0.0,0.0,1.0
7.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,10.0
8.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,50.0
*HOURGLASS
6,0,0.0,0,0.0,0.0
*SECTION_SOLID
6,1
*PART
material type # 23 (Thermal Orthotropic Elastic Laminate)                       
6,6,6,0,6,0,0,0
$
$ DEFINITION OF MATERIAL     7
$
*MAT_GEOLOGIC_CAP_MODEL
7,2.400E-09,10000.0,5000.0,0.1,0.2,0.3,0.4
5.0,0.001,0.1,10.0,11.0,12.0
13.0,14.0,15.0,16.0
*HOURGLASS
7,0,0.0,0,0.0,0.0
*SECTION_SOLID
7,1
*PART
material type # 25 (Invicid Two Invariant Geologic Cap Model)                   
7,7,7,0,7,0,0,0
$
$ DEFINITION OF MATERIAL     8
$
*MAT_HONEYCOMB
8,1.000E-10,70000.0,0.3,300.0,0.2,0.05,1.0
1.0,2.0,1.0,2.0,2.0,2.0,9.0,1.0
10.0,11.0,12.0,13.0,14.0,15.0,2.0
,,,1.0,0.0,0.0
0.0,1.0,0.0,0.5,0.6
*HOURGLASS
8,0,0.0,0,0.0,0.0
*SECTION_SOLID
8,1
*PART
material type # 26 (Metaic HoneyComb)                                           
8,8,8,0,8,0,0,0
$
$ DEFINITION OF MATERIAL     9
$
*MAT_SHAPE_MEMORY
9,6.500E-09,70000.0,0.33
300.0,-7.0,-2.0,100.0,0.07,0.2,50000.0
*HOURGLASS
9,0,0.0,0,0.0,0.0
*SECTION_SHELL
9,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 30 (Shape Memory)                                               
9,9,9,0,9,0,0,0
$
$ DEFINITION OF MATERIAL    10
$
*MAT_FRAZER_NASH_RUBBER_MODEL
10,1.100E-09,0.49,1.0,2.0,3.0,4.0
5.0,6.0,7.0,8.0,1.0,1.0,-1.0
50.0,10.0,2.0,1.0
*HOURGLASS
10,0,0.0,0,0.0,0.0
*SECTION_SOLID
10,1
*PART
Slightly Compressible Rubber Model                                              
10,10,10,0,10,0,0,0
$
$ DEFINITION OF MATERIAL    11
$
*MAT_FRAZER_NASH_RUBBER_MODEL
11,1.100E-09,0.49,1.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0
*HOURGLASS
11,0,0.0,0,0.0,0.0
*SECTION_SOLID
11,1
*PART
Slightly Compressible Rubber Model                                              
11,11,11,0,11,0,0,0
$
$ DEFINITION OF MATERIAL    12
$
*MAT_LAMINATED_GLASS
12,2.500E-09,70000.0,0.2,50.0,1.0,0.01,3.0
0.45,5.0,0.1
1.0,0.0,1.0,0.0,1.0,0.0,1.0,0.0
1.0
*HOURGLASS
12,0,0.0,0,0.0,0.0
*SECTION_SOLID
12,1
*PART
Laminated Glass Model                                                           
12,12,12,0,12,0,0,0
$
$ DEFINITION OF MATERIAL    13
$
*MAT_LAMINATED_GLASS
13,2.500E-09,70000.0,0.2,0.0,0.0,0.0,0.0
0.0,0.0,0.0
*HOURGLASS
13,0,0.0,0,0.0,0.0
*SECTION_SOLID
13,1
*PART
Laminated Glass Model                                                           
13,13,13,0,13,0,0,0
$
$ DEFINITION OF MATERIAL    14
$
*MAT_HONEYCOMB
14,1.000E-10,70000.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,3.0
,,,,,
,,,0.5,0.6
*HOURGLASS
14,0,0.0,0,0.0,0.0
*SECTION_SOLID
14,1
*PART
material type # 26 (Metaic HoneyComb)                                           
14,14,14,0,14,0,0,0
$
$ DEFINITION OF MATERIAL    15
$
*MAT_MOONEY-RIVLIN_RUBBER
15,1.200E-09,0.49,0.5,0.0

*HOURGLASS
15,0,0.0,0,0.0,0.0
*SECTION_SOLID
15,1
*PART
material type # 27 (Compressible Mooney-Rivlin Hyperelastic Rubber)             
15,15,15,0,15,0,0,0
$
$ DEFINITION OF MATERIAL    16
$
*MAT_MOONEY-RIVLIN_RUBBER
16,1.200E-09,0.49,0.0,0.0
10.0,5.0,1.0,1.0
*HOURGLASS
16,0,0.0,0,0.0,0.0
*SECTION_SOLID
16,1
*PART
material type # 27 (Compressible Mooney-Rivlin Hyperelastic Rubber)             
16,16,16,0,16,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2,0.0,0.0, 1.,0,0
3,0.0, 1.,0.0,0,0
4,0.0, 1., 1.,0,0
5, 1.,0.0,0.0,0,0
6, 1.,0.0, 1.,0,0
7, 1., 1.,0.0,0,0
8, 1., 1., 1.,0,0
9,0.0,0.0, 2.,0,0
10,0.0, 0.5, 2.,0,0
11,0.0, 1., 2.,0,0
12, 0.5,0.0, 2.,0,0
13, 0.5, 0.5, 2.,0,0
14, 0.5, 1., 2.,0,0
15, 1.,0.0, 2.,0,0
16, 1., 0.5, 2.,0,0
17, 1., 1., 2.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,9,9,12,13,10
2,9,12,15,16,13
3,9,10,13,14,11
4,9,13,16,17,14
$
$ LOAD CURVES 
$
*DEFINE_CURVE
1,0,0.0,0.0,0.0,0.0,0
0.0,0.0
1.0,1.0
*DEFINE_CURVE
2,0,0.0,0.0,0.0,0.0,0
0.0,0.0
1.0,2.0
*END
