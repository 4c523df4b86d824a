*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_SOIL_AND_FOAM
1,1800.0,1000.0,2000.0,0.0,0.0,0.3,-1.0
1.0
0.0,-0.1,-0.2,-0.3,-0.4,-0.5,-0.6,-0.7
-0.8,-0.9
0.0,10.0,20.0,30.0,40.0,50.0,60.0,70.0
80.0,90.0
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SOLID
1,1
*PART
material type # 5  (Soil and Crushable Foam)                                    
1,1,1,0,1,0,0,0
$
$ DEFINITION OF MATERIAL     2
$
*MAT_SOIL_AND_FOAM_FAILURE
2,1600.0,1000.0,2000.0,0.0,0.0,0.0,0.0
0.0
0.0,-0.1,0.0
 
0.0,10.0,20.0
 
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SOLID
2,1
*PART
material type # 14 (Soil and Crushable Foam with Failure Model)                 
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_PSEUDO_TENSOR
3,2400.0,15000.0,
4.0,3.0,0.3,0.01,1.0,0.2,1.0,10.0
200000.0,0.3,400.0,10.0,7.0,0.0
0.0,0.1
,,,,,,,
20.0,30.0
,,,,,,,
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SOLID
3,1
*PART
material type #16  (Concrete/Geological Model)                                  
3,3,3,0,3,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_HIGH_EXPLOSIVE_BURN
4,1.8,0.69,0.21,2.0,10000.0,1000.0,10.0
*HOURGLASS
4,0,0.0,0,0.0,0.0
*EOS_JWL
4,0.0,0.0,0.0,0.0,0.0,0.0,0.0
*SECTION_SOLID
4,1
*PART
material type # 8  (High Explosive Burn)                                        
4,4,4,4,4,0,0,0
$
$ DEFINITION OF MATERIAL     5
$
*MAT_NULL
5,1000.0,-10.0,0.001,1.5,0.5,1.0,0.3
*HOURGLASS
5,0,0.0,0,0.0,0.0
*SECTION_SOLID
5,1
*PART
material type # 9  (Fluid)                                                      
5,5,5,0,5,0,0,0
$
$ DEFINITION OF MATERIAL     6
$
*MAT_ELASTIC_PLASTIC_HYDRO_SPALL
6,7800.0,80000.0,250.0,10.0,-100.0,0.5
1.0,2.0,3.0
0.0,0.1,0.2,0.3,0.4

250.0,260.0,270.0,280.0,0.0

*HOURGLASS
6,0,0.0,0,0.0,0.0
*EOS_GRUNEISEN
6,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0
*SECTION_SOLID
6,1
*PART
material type #10 (Isotropic-Elastic-Plastic-Hydrodynamic)                      
6,6,6,6,6,0,0,0
$
$ DEFINITION OF MATERIAL     7
$
*MAT_STEINBERG_LUND
7,8.93,0.477,0.0012,36.0,0.45,0.0,0.0064
2.83,2.83,0.00038,0.001,63.5,0.1,2.02,1.5
-9.0,1.0,1.0,0.0,0.9,1.2,1.0,0.0
0.0,0.0,5.0,6.0,0.0,0.0,0.0,10.0
0.0,3.0,4.0,0.5,0.6,0.7
*HOURGLASS
7,0,0.0,0,0.0,0.0
*EOS_LINEAR_POLYNOMIAL
7,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0
*SECTION_SOLID
7,1
*PART
material type #11  (Steinberg-Guinan High Rate Elastic-Plastic)                 
7,7,7,7,7,0,0,0
$
$ DEFINITION OF MATERIAL     8
$
*MAT_JOHNSON_COOK
8,7850.0,80000.0,210000.0,0.3,1.000E-09,1.0
350.0,275.0,0.36,0.022,1.0,1800.0,300.0,1.0
477.0,-1000.0,3.0,1.0,0.05,3.44,-2.12,0.002
0.61
*HOURGLASS
8,0,0.0,0,0.0,0.0
*EOS_LINEAR_POLYNOMIAL_WITH_ENERGY_LEAK
8,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0
*SECTION_SOLID
8,1
*PART
material type # 15 (Johnson/Cook Elastic-Plastic)                               
8,8,8,8,8,0,0,0
$
$ DEFINITION OF MATERIAL     9
$
*MAT_ELASTIC
9,7800.0,2.100E+11,0.3,,,
*HOURGLASS
9,0,0.0,0,0.0,0.0
*EOS_SACK_TUESDAY
9,0.0,0.0,0.0,0.0,0.0,0.0,0.0
*SECTION_SOLID
9,1
*PART
material type # 1  (Elastic)                                                    
9,9,9,9,9,0,0,0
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
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
*END
