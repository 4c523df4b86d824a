*KEYWORD
*PARAMETER
R pid     1.5
*NODE
1,0.,0.,0.
2,1.,0.,0.
3,1.,1.,0.
4,0.,1.,0.
*ELEMENT_SHELL
1,&pid,1,2,3,4
*END
