*KEYWORD
*NODE
1,0.,0.,0.
2,1.,0.,0.
       3             &x3             1.0             0.0
4,0.,1.,0.
*ELEMENT_SHELL
1,1,1,2,3,4
*END
