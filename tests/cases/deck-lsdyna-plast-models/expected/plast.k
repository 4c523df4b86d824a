*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_SOIL_CONCRETE
1,2400.0,10000.0,20000.0,1.0,-2.0,1.0,1.0
-5.0,1.0,0.2,1.0
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SOLID
1,1
*PART
Solid/Concrete                                                                  
1,1,1,0,1,0,0,0
$
$ DEFINITION OF MATERIAL     2
$
*MAT_SOIL_CONCRETE
2,2400.0,10000.0,20000.0,0.0,1.0,0.0,0.0
0.0,0.0,0.0,0.0
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SOLID
2,1
*PART
Solid/Concrete                                                                  
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_HYSTERETIC_SOIL
3,1800.0,5000.0,-1.0,0.5,1.0,2.0,3.0
0.1,100.0,1.0,2.0
0.01,0.02,0.03,0.04,0.05
10.0,20.0,30.0,40.0,50.0
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SOLID
3,1
*PART
Hysteretic Soil                                                                 
3,3,3,0,3,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_RAMBERG_OSGOOD
4,7800.0,0.002,150.0,1.5,4.0,160000.0
*HOURGLASS
4,0,0.0,0,0.0,0.0
*SECTION_SOLID
4,1
*PART
Ramberg-Osgood Plasticity                                                       
4,4,4,0,4,0,0,0
$
$ DEFINITION OF MATERIAL     5
$
*MAT_PLASTICITY_WITH_DAMAGE
5,7800.0,200000.0,0.3,250.0,1000.0,0.3,1.000E-06
40.0,5.0,1.0,1.0,0.4,1.0,1.0,2
0.0,0.1,0.2,0.0,0.0
250.0,260.0,270.0,280.0,290.0
*HOURGLASS
5,0,0.0,0,0.0,0.0
*SECTION_SOLID
5,1
*PART
Pastic with Damage                                                              
5,5,5,0,5,0,0,0
$
$ DEFINITION OF MATERIAL     6
$
*MAT_MTS
6,7800.0,50.0,1.0,2.0,3.0,29.0
4.0,5.0,6.0,7.0,8.0,9.0,10.0,11.0
12.0,13.0,14.0,15.0,16.0,17.0,18.0,19.0
20.0,21.0,22.0,23.0,24.0,25.0,26.0
27.0,28.0,30.0,31.0
*HOURGLASS
6,0,0.0,0,0.0,0.0
*SECTION_SOLID
6,1
*PART
Mechanical Threshold Stress                                                     
6,6,6,0,6,0,0,0
$
$ DEFINITION OF MATERIAL     7
$
*MAT_ACOUSTIC
7,1000.0,1480.0,0.1,1.0,0.1,9.81
1.0,2.0,3.0,0.0,0.0,1.0
*HOURGLASS
7,0,0.0,0,0.0,0.0
*SECTION_SOLID
7,1
*PART
Acoustic                                                                        
7,7,7,0,7,0,0,0
$
$ DEFINITION OF MATERIAL     8
$
*MAT_BRITTLE_DAMAGE
8,2500.0,30000.0,0.2,3.0,5.0,0.1,0.03
100.0,0.1,200000.0,400.0,100.0,0.2,30.0
*HOURGLASS
8,0,0.0,0,0.0,0.0
*SECTION_SOLID
8,1
*PART
Brittle Damage                                                                  
8,8,8,0,8,0,0,0
$
$ DEFINITION OF MATERIAL     9
$
*MAT_SPOTWELD
9,7800.0,200000.0,0.3,250.0,1000.0,1.000E-06
0.5,1.0,2.0,3.0,4.0,5.0,6.0
*HOURGLASS
9,0,0.0,0,0.0,0.0
*SECTION_SOLID
9,1
*PART
Spot Weld                                                                       
9,9,9,0,9,0,0,0
$
$ DEFINITION OF MATERIAL    10
$
*MAT_ANISOTROPIC_VISCOPLASTIC
10,7800.0,200000.0,0.3,250.0,2.0,1.0,0.5
1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0
9.0,10.0,1.1,1.2,1.3,1.4,1.5,1.6
1.0
1.0,2.0,3.0
,,,,,
*HOURGLASS
10,0,0.0,0,0.0,0.0
*SECTION_SOLID
10,1
*PART
Anisotropic Viscoplastic                                                        
10,10,10,0,10,0,0,0
$
$ DEFINITION OF MATERIAL    11
$
*MAT_ANISOTROPIC_PLASTIC
11,7800.0,200000.0,0.3,250.0,1.0
1.0,2.0,3.0,4.0
1.1,1.2,1.3,250.0,260.0,270.0,140.0
3.0
,,,,,
1.0,0.0,0.0,,,,30.0
*HOURGLASS
11,0,0.0,0,0.0,0.0
*SECTION_SHELL
11,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
Anisotropic Viscoplastic                                                        
11,11,11,0,11,0,0,0
$
$ DEFINITION OF MATERIAL    12
$
*MAT_ANISOTROPIC_VISCOPLASTIC
12,7800.0,200000.0,0.3,250.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
9.0,10.0,1.1,1.2,1.3
2.0
,,,1.0,0.0,0.0
,,,0.0,1.0,0.0
*HOURGLASS
12,0,0.0,0,0.0,0.0
*SECTION_SHELL
12,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
Anisotropic Viscoplastic                                                        
12,12,12,0,12,0,0,0
$
$ DEFINITION OF MATERIAL    13
$
*MAT_ANISOTROPIC_VISCOPLASTIC
13,7800.0,200000.0,0.3,250.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
9.0,10.0,1.1,1.2,1.3,1.4,1.5,1.6
4.0
4.0,5.0,6.0
1.0,2.0,3.0,,,
*HOURGLASS
13,0,0.0,0,0.0,0.0
*SECTION_TSHELL
13,1,0.0,0.0,0.0,0.0,0
*PART
Anisotropic Viscoplastic                                                        
13,13,13,0,13,0,0,0
$
$ DEFINITION OF MATERIAL    14
$
*MAT_ANISOTROPIC_VISCOPLASTIC
14,7800.0,200000.0,0.3,250.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
9.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0
,,,,,
,,,,,
*HOURGLASS
14,0,0.0,0,0.0,0.0
*SECTION_SPH
14,0.0,0.0,0.0,0.0,0.0,0.0
*PART
Anisotropic Viscoplastic                                                        
14,14,14,0,14,0,0,0
$
$ DEFINITION OF MATERIAL    15
$
*MAT_MODIFIED_HONEYCOMB
15,100.0,70000.0,0.3,10.0,0.1,0.05,1.0
1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0
1.0,2.0,3.0,4.0,5.0,6.0,2.0
,,,1.0,0.0,0.0
0.0,1.0,0.0,0.5,0.6
*HOURGLASS
15,0,0.0,0,0.0,0.0
*SECTION_SOLID
15,1
*PART
Metallic Honeycomb                                                              
15,15,15,0,15,0,0,0
$
$ DEFINITION OF MATERIAL    16
$
*MAT_MODIFIED_HONEYCOMB
16,100.0,70000.0,0.3,10.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,1.0
1.0,2.0,3.0
,,,0.5,0.6
*HOURGLASS
16,0,0.0,0,0.0,0.0
*SECTION_SOLID
16,1
*PART
Metallic Honeycomb                                                              
16,16,16,0,16,0,0,0
$
$ DEFINITION OF MATERIAL    17
$
*MAT_MODIFIED_HONEYCOMB
17,100.0,70000.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0
,,,,,
,,,0.5,0.6
*HOURGLASS
17,0,0.0,0,0.0,0.0
*SECTION_SOLID
17,1
*PART
Metallic Honeycomb                                                              
17,17,17,0,17,0,0,0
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
$
$ LOAD CURVES 
$
*DEFINE_CURVE
1,0,0.0,0.0,0.0,0.0,0
0.0,0.0
1.0,1.0
*END
