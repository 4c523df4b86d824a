*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ELASTIC
1,7800.0,2.100E+11,0.3,,,
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SOLID
1,1
*PART
material type # 1  (Elastic)                                                    
1,1,1,0,1,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,7,0
2,0.0,0.0, 1.,0,0
3,0.0, 1.,0.0,7,0
4,0.0, 1., 1.,0,0
5, 1.,0.0,0.0,7,0
6, 1.,0.0, 1.,0,0
7, 1., 1.,0.0,7,0
8, 1., 1., 1.,0,0
9,0.0,0.0, 2.,0,0
10,0.0, 1., 2.,0,0
11, 1.,0.0, 2.,0,0
12, 1., 1., 2.,0,0
13,0.0, 2.,0.0,7,0
14,0.0, 2., 1.,0,0
15, 1., 2.,0.0,7,0
16, 1., 2., 1.,0,0
17,0.0, 2., 2.,0,0
18, 1., 2., 2.,0,0
19, 2.,0.0,0.0,7,0
20, 2.,0.0, 1.,0,0
21, 2., 1.,0.0,7,0
22, 2., 1., 1.,0,0
23, 2.,0.0, 2.,0,0
24, 2., 1., 2.,0,0
25, 2., 2.,0.0,7,0
26, 2., 2., 1.,0,0
27, 2., 2., 2.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
2,1,2,6,8,4,9,11,12,10
3,1,3,7,15,13,4,8,16,14
4,1,4,8,16,14,10,12,18,17
5,1,5,19,21,7,6,20,22,8
6,1,6,20,22,8,11,23,24,12
7,1,7,21,25,15,8,22,26,16
8,1,8,22,26,16,12,24,27,18
$
$ INITIAL TEMPERATURES
$
*INITIAL_TEMPERATURE_NODE
1,7.5
$
$ CONCENTRATED NODAL LOADS AND FOLLOWER FORCES
$
*LOAD_NODE_POINT
27,3,1,2.0
*LOAD_NODE_POINT
27,5,1,1.0
*LOAD_NODE_POINT
27,6,1,5.0
$
$ PRESCRIBED VELOCITY/ACCELERATION/DISPLACEMENT
$
*DEFINE_VECTOR
1,0.,0.,0.,1.0,0.0,0.0
*BOUNDARY_PRESCRIBED_MOTION_NODE
9,-4,2,1,1.0,1,3.0,1.5
11,-4,2,1,1.0,1,3.0,1.5
23,-4,2,1,1.0,1,3.0,1.5
10,-4,2,1,1.0,1,3.0,1.5
12,-4,2,1,1.0,1,3.0,1.5
24,-4,2,1,1.0,1,3.0,1.5
17,-4,2,1,1.0,1,3.0,1.5
18,-4,2,1,1.0,1,3.0,1.5
27,-4,2,1,1.0,1,3.0,1.5
$
$ INITIAL CONDITIONS 
$
*INITIAL_VELOCITY_NODE
8,10.0,0.0,0.0,.0,.0,.0
$
$ CONSTANT-TEMPERATURE LOADING
$
*LOAD_THERMAL_CONSTANT_NODE
27,300.0
$
$ Node set top     
$
*SET_NODE_LIST_TITLE
top                                                                             
1,0.,0.,0.,0.
9,11,23,10,12,24,17,18
27
$
$ Node set bot     
$
*SET_NODE_LIST_TITLE
bot                                                                             
2,0.,0.,0.,0.
1,5,19,3,7,21,13,15
25
*END
