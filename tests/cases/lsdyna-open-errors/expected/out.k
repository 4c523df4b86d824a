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
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2, 1.,0.0,0.0,0,0
3, 1., 1.,0.0,0,0
4,0.0, 1.,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,1,1,2,3,4
*END
