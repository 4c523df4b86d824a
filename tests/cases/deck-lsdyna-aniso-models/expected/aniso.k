*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_BARLAT_ANISTROPIC_PLASTICITY
1,7800.0,200000.0,0.3,500.0,0.01,0.2,8.0
1.0,1.1,0.9,1.0,1.0,1.0,0.0
2.0
0.0,0.0,0.0,1.0,2.0,3.0
0.0,0.0,0.0,0.0,1.0,0.0
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SOLID
1,1
*PART
Barlat's Anisotropic Plasticity Model                                           
1,1,1,0,1,0,0,0
$
$ DEFINITION OF MATERIAL     2
$
*MAT_BARLAT_YLD96
2,7800.0,200000.0,0.3,500.0
0.01,0.2,0.02,8.0,1.0,6.0
1.0,2.0,3.0,0.0,1.0,2.0,3.0,4.0
3.0,45.0
,,,,,
1.0,1.0,0.0,0.0,0.0,0.0
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SOLID
2,1
*PART
Barlat's Anisotropic Plasticity Model                                           
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_FABRIC
3,1000.0,1.0,2.0,3.0,0.1,0.2,0.3
4.0,5.0,6.0,1.0,7.0,0.3,1.0,0.05
1.0,0.0,0.0,0.0,1.0,4.0,1.0,0.0
1.0,2.0,3.0,0.0,0.0,0.0
,,,,,
1.0,2.0,3.0,4.0,5.0,6.0
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SOLID
3,1
*PART
Fabric Model                                                                    
3,3,3,0,3,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_FABRIC
4,1000.0,1.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,3.0,0.0,0.0
,,,,,
,,,,,
*HOURGLASS
4,0,0.0,0,0.0,0.0
*SECTION_SOLID
4,1
*PART
Fabric Model                                                                    
4,4,4,0,4,0,0,0
$
$ DEFINITION OF MATERIAL     5
$
*MAT_FABRIC
5,1000.0,1.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
3.0,0.0,0.0,0.0,0.0,2.0,0.0,0.0
,,,,,
0.0,0.0,1.0,0.0,0.0,0.0,10.0
*HOURGLASS
5,0,0.0,0,0.0,0.0
*SECTION_SOLID
5,1
*PART
Fabric Model                                                                    
5,5,5,0,5,0,0,0
$
$ DEFINITION OF MATERIAL     6
$
*MAT_PLASTIC_GREEN-NAGHDI_RATE
6,7800.0,200000.0,0.3
250.0,1000.0,40.0,5.0,0.5
*HOURGLASS
6,0,0.0,0,0.0,0.0
*SECTION_SOLID
6,1
*PART
Kinematic/Isotropic Elastic-Plastic Green-Naghdi Rate                           
6,6,6,0,6,0,0,0
$
$ DEFINITION OF MATERIAL     7
$
*MAT_3-PARAMETER_BARLAT
7,2700.0,70000.0,0.3,2.0,500.0,0.25
8.0,0.7,0.6,0.8,7,0.1,0.2
3.0
,,,,,
1.0,0.0,0.0,0.0,0.0,0.0,30.0
*HOURGLASS
7,0,0.0,0,0.0,0.0
*SECTION_SOLID
7,1
*PART
Barlat's 3-Parameter Plasticity Model                                           
7,7,7,0,7,0,0,0
$
$ DEFINITION OF MATERIAL     8
$
*MAT_TRANSVERSELY_ANISOTROPIC_ELASTIC_PLASTIC
8,7800.0,200000.0,0.3,250.0,1000.0,1.2,6.0
*HOURGLASS
8,0,0.0,0,0.0,0.0
*SECTION_SOLID
8,1
*PART
Transversely Anisotropic Elastic-Plastic                                        
8,8,8,0,8,0,0,0
$
$ DEFINITION OF MATERIAL     9
$
*MAT_BLATZ-KO_FOAM
9,50.0,3.0
*HOURGLASS
9,0,0.0,0,0.0,0.0
*SECTION_SOLID
9,1
*PART
Blatz-Ko Compressible Foam                                                      
9,9,9,0,9,0,0,0
$
$ DEFINITION OF MATERIAL    10
$
*MAT_FLD_TRANSVERSELY_ANISOTROPIC
10,7800.0,200000.0,0.3,250.0,1000.0,1.2,6.0
5.0
*HOURGLASS
10,0,0.0,0,0.0,0.0
*SECTION_SOLID
10,1
*PART
Transversely Anisotropic Elastic-Plastic with FLD                               
10,10,10,0,10,0,0,0
$
$ DEFINITION OF MATERIAL    11
$
*MAT_NONLINEAR_ORTHOTROPIC
11,1500.0,1.0,2.0,3.0,0.1,0.2,0.3
4.0,5.0,6.0,0.001,0.1,0.00001
1.0,2.0,0.2,0.01,0.05,0.0
,,,,,
,,,,,
*HOURGLASS
11,0,0.0,0,0.0,0.0
*SECTION_SOLID
11,1
*PART
Nonlinear Elastic Orthotropic Material                                          
11,11,11,0,11,0,0,0
$
$ DEFINITION OF MATERIAL    12
$
*MAT_USER_DEFINED_MATERIAL_MODELS
12,7800.0,41,13,3,1,1,2
1,1,1,0,1
4.0,2.0,1.0,2.0,3.0,0.0,0.0,0.0
5.0,6.0,7.0,0.0,0.0,0.0
1.0,2.0,3.0,,,,,
4.0,5.0,6.0,7.0,8.0,,,
*HOURGLASS
12,0,0.0,0,0.0,0.0
*SECTION_SOLID
12,1
*PART
User-Defined Material Model                                                     
12,12,12,0,12,0,0,0
$
$ DEFINITION OF MATERIAL    13
$
*MAT_USER_DEFINED_MATERIAL_MODELS
13,7800.0,47,24,0,0,0,0
0,0,0,-1,0
,,,,,,,
,,,,,,,
1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0
*HOURGLASS
13,0,0.0,0,0.0,0.0
*SECTION_SOLID
13,1
*PART
User-Defined Material Model                                                     
13,13,13,0,13,0,0,0
$
$ DEFINITION OF MATERIAL    14
$
*MAT_USER_DEFINED_MATERIAL_MODELS
14,7800.0,45,41,0,1,0,0
0,0,0,2,0
3.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
1.0,0.0,0.0,0.0,0.0,0.0,20.0
1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0
1.0,,,,,,,
1.0,,,,,,,
1.0,,,,,,,
1.0,,,,,,,
1.0,,,,,,,
*HOURGLASS
14,0,0.0,0,0.0,0.0
*SECTION_SOLID
14,1
*PART
User-Defined Material Model                                                     
14,14,14,0,14,0,0,0
$
$ DEFINITION OF MATERIAL    15
$
*MAT_BAMMAN
15,7800.0,200000.0,0.3,293.0,0.9
1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0
9.0,10.0,11.0,12.0,13.0,14.0,15.0,16.0
17.0,18.0,0.1,0.2,0.4,0.5,0.6,2.0
*HOURGLASS
15,0,0.0,0,0.0,0.0
*SECTION_SOLID
15,1
*PART
Temperature and Rate Dependent Plasticity                                       
15,15,15,0,15,0,0,0
$
$ DEFINITION OF MATERIAL    16
$
*MAT_BAMMAN_DAMAGE
16,7800.0,200000.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
9.0,0.0,11.0,0.0,13.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
2.0,0.01,0.5
*HOURGLASS
16,0,0.0,0,0.0,0.0
*SECTION_SOLID
16,1
*PART
Sandia's Damage Model                                                           
16,16,16,0,16,0,0,0
$
$ DEFINITION OF MATERIAL    17
$
*MAT_CLOSED_CELL_FOAM
17,30.0,10.0,1.0,2.0,3.0,0.1,0.05
0.01,3
*HOURGLASS
17,0,0.0,0,0.0,0.0
*SECTION_SOLID
17,1
*PART
Low Density Closed Cell Polyurethane Foam                                       
17,17,17,0,17,0,0,0
$
$ DEFINITION OF MATERIAL    18
$
*MAT_USER_DEFINED_MATERIAL_MODELS
18,1.0,42,1,0,1,0,0
0,0,0,0,0
0.0,1.0,0.0,0.0,0.0,0.0,0.0,0.0
,,,,,
1.0,,,,,,,
*HOURGLASS
18,0,0.0,0,0.0,0.0
*SECTION_SOLID
18,1
*PART
User-Defined Material Model                                                     
18,18,18,0,18,0,0,0
$
$ DEFINITION OF MATERIAL    19
$
*MAT_USER_DEFINED_MATERIAL_MODELS
19,1.0,43,9,0,1,0,0
0,0,0,0,0
1.0,0.0,1.0,2.0,3.0,0.0,0.0,0.0
,,,,,
,,,,,,,
5.0,,,,,,,
*HOURGLASS
19,0,0.0,0,0.0,0.0
*SECTION_SOLID
19,1
*PART
User-Defined Material Model                                                     
19,19,19,0,19,0,0,0
$
$ DEFINITION OF MATERIAL    20
$
*MAT_USER_DEFINED_MATERIAL_MODELS
20,1.0,44,2,0,1,0,0
0,0,0,0,0
2.0,0.0,0.0,0.0,0.0,1.0,2.0,3.0
0.0,0.0,0.0,4.0,5.0,6.0
1.0,2.0,,,,,,
*HOURGLASS
20,0,0.0,0,0.0,0.0
*SECTION_SOLID
20,1
*PART
User-Defined Material Model                                                     
20,20,20,0,20,0,0,0
$
$ DEFINITION OF MATERIAL    21
$
*MAT_USER_DEFINED_MATERIAL_MODELS
21,1.0,46,73,0,0,3,4
0,0,0,0,0
,,,,,,,
,,,,,,,
,,,,,,,
,,,,,,,
,,,,,,,
,,,,,,,
,,,,,,,
,,,,,,,
,,,,,,,
1.0,,,,,,,
*HOURGLASS
21,0,0.0,0,0.0,0.0
*SECTION_SOLID
21,1
*PART
User-Defined Material Model                                                     
21,21,21,0,21,0,0,0
$
$ DEFINITION OF MATERIAL    22
$
*MAT_USER_DEFINED_MATERIAL_MODELS
22,1.0,48,0,2,0,0,0
0,0,0,0,0
*HOURGLASS
22,0,0.0,0,0.0,0.0
*SECTION_SOLID
22,1
*PART
User-Defined Material Model                                                     
22,22,22,0,22,0,0,0
$
$ DEFINITION OF MATERIAL    23
$
*MAT_USER_DEFINED_MATERIAL_MODELS
23,1.0,49,0,0,0,0,0
1,0,0,0,0
*HOURGLASS
23,0,0.0,0,0.0,0.0
*SECTION_SOLID
23,1
*PART
User-Defined Material Model                                                     
23,23,23,0,23,0,0,0
$
$ DEFINITION OF MATERIAL    24
$
*MAT_USER_DEFINED_MATERIAL_MODELS
24,1.0,50,0,0,0,0,0
0,1,1,0,0
*HOURGLASS
24,0,0.0,0,0.0,0.0
*SECTION_SOLID
24,1
*PART
User-Defined Material Model                                                     
24,24,24,0,24,0,0,0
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
