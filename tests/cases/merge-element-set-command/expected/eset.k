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
1,0.0,0.0,0.0,0,0
2,0.0,0.0, 1.,0,0
3,0.0, 1.,0.0,0,0
4,0.0, 1., 1.,0,0
5, 1.,0.0,0.0,0,0
6, 1.,0.0, 1.,0,0
7, 1., 1.,0.0,0,0
8, 1., 1., 1.,0,0
9,0.0,0.0, 2.,0,0
10,0.0, 1., 2.,0,0
11, 1.,0.0, 2.,0,0
12, 1., 1., 2.,0,0
13,0.0, 2.,0.0,0,0
14,0.0, 2., 1.,0,0
15, 1., 2.,0.0,0,0
16, 1., 2., 1.,0,0
17,0.0, 2., 2.,0,0
18, 1., 2., 2.,0,0
19, 2.,0.0,0.0,0,0
20, 2.,0.0, 1.,0,0
21, 2., 1.,0.0,0,0
22, 2., 1., 1.,0,0
23, 2.,0.0, 2.,0,0
24, 2., 1., 2.,0,0
25, 2., 2.,0.0,0,0
26, 2., 2., 1.,0,0
27, 2., 2., 2.,0,0
28, 5.,0.0,0.0,0,0
29, 5., 1.,0.0,0,0
30, 6.,0.0,0.0,0,0
31, 6., 1.,0.0,0,0
32, 5., 2.,0.0,0,0
33, 6., 2.,0.0,0,0
34, 7.,0.0,0.0,0,0
35, 7., 1.,0.0,0,0
36, 7., 2.,0.0,0,0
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
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,1,28,30,31,29
2,1,29,31,33,32
3,1,30,34,35,31
4,1,31,35,36,33
$
$ Shell Element set a       
$
*SET_SHELL_LIST_TITLE
a                                                                               
1,0.,0.,0.,0.
1,2,3
$
$ Shell Element set both    
$
*SET_SHELL_LIST_TITLE
both                                                                            
2,0.,0.,0.,0.
2
$
$ Shell Element set mat     
$
*SET_SHELL_LIST_TITLE
mat                                                                             
3,0.,0.,0.,0.
1,2,4,3
$
$ Shell Element set plane   
$
*SET_SHELL_LIST_TITLE
plane                                                                           
4,0.,0.,0.,0.
1,2,4,3
$
$ Shell Element set small   
$
*SET_SHELL_LIST_TITLE
small                                                                           
5,0.,0.,0.,0.
1,2,4,3
$
$ Solid Element set a       
$
*SET_SOLID_TITLE
a                                                                               
1
4
$
$ Solid Element set down    
$
*SET_SOLID_TITLE
down                                                                            
2
2,3,4,5
$
$ Solid Element set offs    
$
*SET_SOLID_TITLE
offs                                                                            
3
5,6,7
$
$ Solid Element set less    
$
*SET_SOLID_TITLE
less                                                                            
4
1
$
$ Solid Element set mat     
$
*SET_SOLID_TITLE
mat                                                                             
5
1,2,3,4,5,6,7,8
$
$ Solid Element set plane   
$
*SET_SOLID_TITLE
plane                                                                           
6
1,3,5,7
$
$ Solid Element set line    
$
*SET_SOLID_TITLE
line                                                                            
7
1,5
$
$ Solid Element set out     
$
*SET_SOLID_TITLE
out                                                                             
8
3
*END
