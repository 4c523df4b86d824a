*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     2
$
*MAT_ELASTIC
2,7800.0,2.100E+11,0.3,,,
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
2, 1.,0.0,0.0,0,0
3, 1., 1.,0.0,0,0
4,0.0,0.0,0.0,0,0
5, 1.,0.0,0.0,0,0
6, 1., 1.,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,2,6,4,5,5
*END
