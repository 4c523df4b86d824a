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
*SECTION_SHELL
1,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
1,1,1,0,1,0,0,0
$
$ DEFINITION OF MATERIAL     2
$
*MAT_ELASTIC
2,1000.0,1.000E+09,0.3,,,
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SHELL
2,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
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
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,1,1,3,4,2
*END
