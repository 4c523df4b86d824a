*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ENHANCED_COMPOSITE_DAMAGE
1,1.600E-09,140000.0,9000.0,9000.0,0.02,0.02,0.4
5000.0,3000.0,5000.0,0.0,2.0
0.0,0.0,0.0,1.0,0.0,0.0
0.0,0.0,0.0,0.0,1.0,0.0,0.1,0.2
1.000E-09,0.5,0.9,0.5,2.0,0.02,-0.02,0.3
1200.0,2000.0,200.0,50.0,80.0,54.0,0.5
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SOLID
1,1
*PART
Composite Damage Model (Chang criterion)                                        
1,1,1,0,1,0,0,0
$
$ DEFINITION OF MATERIAL     2
$
*MAT_ENHANCED_COMPOSITE_DAMAGE
2,1.600E-09,140000.0,9000.0,9000.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,3.0
0.0,0.0,0.0,0.0,0.0,0.0,30.0
0.0,1.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,55.0,0.0
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SOLID
2,1
*PART
Composite Damage Model (Tsay-Wu criterion)                                      
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_COMPOSITE_FAILURE_SOLID_MODEL
3,1.600E-09,140000.0,9000.0,9000.0,0.02,0.02,0.4
5000.0,3000.0,5000.0,20000.0,4.0,1.0
1.0,2.0,3.0,,,
0.0,0.0,1.0,,,
10.0,20.0,30.0,1200.0,200.0,210.0
2000.0,50.0,60.0
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SOLID
3,1
*PART
Composite Failure Model - Plasticity Based                                      
3,3,3,0,3,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_COMPOSITE_FAILURE_SHELL_MODEL
4,1.600E-09,140000.0,9000.0,9000.0,0.0,0.0,0.0
0.0,0.0,0.0,20000.0,1.0,0.0
1.0,0.0,0.0,0.0,0.0,0.0
,,,,,
1.000E-09,0.1,0.9,0.5,0.4,0.6
1200.0,2000.0,200.0,50.0,80.0
*HOURGLASS
4,0,0.0,0,0.0,0.0
*SECTION_SHELL
4,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
Composite Failure Model - Plasticity Based                                      
4,4,4,0,4,0,0,0
$
$ DEFINITION OF MATERIAL     5
$
*MAT_COMPOSITE_FAILURE_SOLID_MODEL
5,1.600E-09,140000.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0
,,,,,
,,,,,
0.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0
*HOURGLASS
5,0,0.0,0,0.0,0.0
*SECTION_TSHELL
5,1,0.0,0.0,0.0,0.0,0
*PART
Composite Failure Model - Plasticity Based                                      
5,5,5,0,5,0,0,0
$
$ DEFINITION OF MATERIAL     6
$
*MAT_LOW_DENSITY_FOAM
6,1.000E-10,10.0,7.0,1000.0,0.5,0.5,0.1
2.0,1.0,0.0,2.0,0.2,0.3
*HOURGLASS
6,0,0.0,0,0.0,0.0
*SECTION_SOLID
6,1
*PART
Low Density Urethane Foam                                                       
6,6,6,0,6,0,0,0
$
$ DEFINITION OF MATERIAL     7
$
*MAT_VISCOUS_FOAM
7,1.000E-10,1.0,2.0,3.0,4.0,5.0,0.2
*HOURGLASS
7,0,0.0,0,0.0,0.0
*SECTION_SOLID
7,1
*PART
Viscous Foam, Ove Arup & Partners Model                                         
7,7,7,0,7,0,0,0
$
$ DEFINITION OF MATERIAL     8
$
*MAT_CRUSHABLE_FOAM
8,1.000E-10,10.0,0.1,7.0,2.0,0.3
*HOURGLASS
8,0,0.0,0,0.0,0.0
*SECTION_SOLID
8,1
*PART
Crushable Foam                                                                  
8,8,8,0,8,0,0,0
$
$ DEFINITION OF MATERIAL     9
$
*MAT_LOW_DENSITY_VISCOUS_FOAM
9,1.000E-10,1000.0,7.0,1.000E+10,1.0,0.1,0.05
2.0,1.0,1.0,20.0,0.0,0.01,0.5,4
3.0,0.2
0.0,0.0
0.0,0.0
1.0,0.4
*HOURGLASS
9,0,0.0,0,0.0,0.0
*SECTION_SOLID
9,1
*PART
Low Density Viscoelastic Foam                                                   
9,9,9,0,9,0,0,0
$
$ DEFINITION OF MATERIAL    10
$
*MAT_ELASTIC_WITH_VISCOSITY
10,7.800E-09,0.1,1.0,2.0,3.0,7.0
0.3,0.31,0.32,0.0,0.0,0.0,0.0,0.0
20.0,100.0,0.0,0.0,0.0,0.0,0.0,0.0
1.0,2.0,0.0,0.0,0.0,0.0,0.0,0.0
200000.0,190000.0,0.0,0.0,0.0,0.0,0.0,0.0
0.00001,0.000011,0.0,0.0,0.0,0.0,0.0,0.0
*HOURGLASS
10,0,0.0,0,0.0,0.0
*SECTION_SOLID
10,1
*PART
Elastic with Viscosity                                                          
10,10,10,0,10,0,0,0
$
$ DEFINITION OF MATERIAL    11
$
*MAT_KELVIN-MAXWELL_VISCOELASTIC
11,1.000E-09,1000.0,50.0,10.0,0.5,1.0,2.0
*HOURGLASS
11,0,0.0,0,0.0,0.0
*SECTION_SOLID
11,1
*PART
Maxwell/Kelvin Viscoelastic with Maximum Strain                                 
11,11,11,0,11,0,0,0
$
$ DEFINITION OF MATERIAL    12
$
*MAT_RATE_SENSITIVE_POWERLAW_PLASTICITY
12,7.800E-09,200000.0,0.3,-7.0,0.2,350.0,0.01
1.0,0.001
*HOURGLASS
12,0,0.0,0,0.0,0.0
*SECTION_SOLID
12,1
*PART
Strain Rate Sensitive Power-Law Plasticity                                      
12,12,12,0,12,0,0,0
$
$ DEFINITION OF MATERIAL    13
$
*MAT_MODIFIED_ZERILLI_ARMSTRONG
13,7.800E-09,80.0,1.0,0.5,293.0,-1000.0,3.0
1.0,0.0,0.0,0.0,0.0,6.0,0.8,1.0
11.0,0.0,13.0,21.0,0.0,0.0,24.0
*HOURGLASS
13,0,0.0,0,0.0,0.0
*SECTION_SOLID
13,1
*PART
Modified Zerilli/Armstrong                                                      
13,13,13,0,13,0,0,0
$
$ DEFINITION OF MATERIAL    14
$
*MAT_LINEAR_ELASTIC_DISCRETE_BEAM
14,7.800E-09,1.0,2.0,3.0,4.0,5.0,6.0
7.0,8.0,9.0,10.0,11.0,12.0
*SECTION_BEAM
14,6
0.0,0.0,2.0,0.0,0.0,0.0,0.0,0.0
*PART
Linear Stiffness/Linear 3D Discrete Beam                                        
14,14,14,0,0,0,0,0
$
$ DEFINITION OF MATERIAL    15
$
*MAT_NONLINEAR_ELASTIC_DISCRETE_BEAM
15,7.800E-09,7.0,0.0,0.0,0.0,0.0,7.0
7.0,0.0,0.0,0.0,0.0,0.0
*SECTION_BEAM
15,6
0.0,0.0,2.0,0.0,0.0,0.0,0.0,0.0
*PART
Nonlinear Stiffness/Viscous 3D Discrete Beam                                    
15,15,15,0,0,0,0,0
$
$ DEFINITION OF MATERIAL    16
$
*MAT_NONLINEAR_PLASTIC_DISCRETE_BEAM
16,7.800E-09,1.0,0.0,0.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,2.0
7.0,0.0,0.0,0.0,0.0,7.0
5.0,0.0,0.0,0.0,0.0,6.0
7.0,0.0,0.0,8.0,9.0,10.0
*SECTION_BEAM
16,6
0.0,0.0,2.0,0.0,0.0,0.0,0.0,0.0
*PART
Nonlinear Plastic/Linear Viscous 3D Discrete Beam                               
16,16,16,0,0,0,0,0
$
$ DEFINITION OF MATERIAL    17
$
*MAT_SID_DAMPER_DISCRETE_BEAM
17,7.800E-09,10.0,2.0,0.5,3.0,-12.0,0.6
13.0,7.0,1.000E-09,11.0,12.0,4.0,5.0,0.25
1.0,0.1,,0.8
2.0,0.2
3.0,0.3
*SECTION_BEAM
17,6
0.0,0.0,2.0,0.0,0.0,0.0,0.0,0.0
*PART
Side Impact Dummy Damper, SID Damper                                            
17,17,17,0,0,0,0,0
$
$ DEFINITION OF MATERIAL    18
$
*MAT_HYDRAULIC_GAS_DAMPER_DISCRETE_BEAM
18,7.800E-09,100.0,1.4,0.2,0.1,30.0,2.0
6.0,0.5,2.0,1.0
*SECTION_BEAM
18,6
0.0,0.0,2.0,0.0,0.0,0.0,0.0,0.0
*PART
Hydraulic/Gas Damper                                                            
18,18,18,0,0,0,0,0
$
$ DEFINITION OF MATERIAL    19
$
*MAT_CABLE_DISCRETE_BEAM
19,7.800E-09,200000.0,7.0,50.0
*SECTION_BEAM
19,6
0.0,0.0,2.0,0.0,0.0,0.0,0.0,0.0
*PART
Cable Model                                                                     
19,19,19,0,0,0,0,0
$
$ DEFINITION OF MATERIAL    20
$
*MAT_SID_DAMPER_DISCRETE_BEAM
20,7.800E-09,4.0,0.0,0.0,0.0,0.5,0.0
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
*SECTION_BEAM
20,6
0.0,0.0,2.0,0.0,0.0,0.0,0.0,0.0
*PART
Side Impact Dummy Damper, SID Damper                                            
20,20,20,0,0,0,0,0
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
9, 2.,0.0,0.0,0,0
10, 2., 1.,0.0,0,0
11, 3.,0.0,0.0,0,0
12, 3., 1.,0.0,0,0
13, 2., 2.,0.0,0,0
14, 3., 2.,0.0,0,0
15, 4.,0.0,0.0,0,0
16, 4., 1.,0.0,0,0
17, 4., 2.,0.0,0,0
18,0.0,0.0, 4.,0,0
19,0.0,0.0, 5.,0,0
20,0.0, 1., 4.,0,0
21,0.0, 1., 5.,0,0
22, 1.,0.0, 4.,0,0
23, 1.,0.0, 5.,0,0
24, 1., 1., 4.,0,0
25, 1., 1., 5.,0,0
26, 2.,0.0, 4.,0,0
27, 2.,0.0, 5.,0,0
28, 2., 1., 4.,0,0
29, 2., 1., 5.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,3,1,5,7,3,2,6,8,4
2,1,18,22,24,20,19,23,25,21
3,1,22,26,28,24,23,27,29,25
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,4,9,11,12,10
2,4,10,12,14,13
3,4,11,15,16,12
4,4,12,16,17,14
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*PART
 Part with beam section properties       21
21,21,17,0,0,0
*SECTION_BEAM
21,6,0.0,0.0,0.0
0.01,0.0,0.0,0.0,0.0,0.0,0.0,0.0
*ELEMENT_BEAM
1,21,18,22,0,0,0,0,0
*PART
 Part with beam section properties       22
22,22,19,0,0,0
*SECTION_BEAM
22,6,0.0,0.0,0.0
0.01,0.0,0.0,0.0,0.0,0.0,0.0,0.0
*ELEMENT_BEAM
2,22,22,26,0,0,0,0,0
$
$ LOAD CURVES 
$
*DEFINE_CURVE
7,0,0.0,0.0,0.0,0.0,0
0.0,0.0
1.0,250.0
*END
