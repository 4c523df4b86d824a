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
$ DEFINITION OF MATERIAL     2
$
*MAT_ELASTIC
2,7800.0,2.100E+11,0.3,,,
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SOLID
2,1
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,2,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2,0.0, 1.,0.0,0,0
3, 1.,0.0,0.0,0,0
4, 1., 1.,0.0,0,0
5,0.0, 2.,0.0,0,0
6, 1., 2.,0.0,0,0
7, 2.,0.0,0.0,0,0
8, 2., 1.,0.0,0,0
9, 2., 2.,0.0,0,0
10,0.0, 1.,0.0,0,0
11, 1.,0.0,0.0,0,0
12, 1., 1.,0.0,0,0
13, 1., 1.,0.0,0,0
14, 1., 1.,0.0,0,0
15, 1., 2.,0.0,0,0
16, 2., 1.,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,1,1,3,4,2
2,1,10,12,6,5
3,1,11,7,8,13
4,1,14,16,9,15
*ELEMENT_SHELL
5,2,3,11,13,4
6,2,4,12,10,2
7,2,12,14,15,6
8,2,8,16,14,13
$
$ Shell Element set plate   
$
*SET_SHELL_LIST_TITLE
plate                                                                           
1,0.,0.,0.,0.
1,2,4,3
*END
