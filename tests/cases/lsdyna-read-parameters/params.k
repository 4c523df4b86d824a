*KEYWORD
*TITLE
PARAMETERS IN THE FIELDS OF NODES AND SHELLS
*PARAMETER
R xr      2.4691340
R t1      1.234567E-3
R ang     27.12345
I p1      1
*PARAMETER
R yneg    -1.234567 C xs      1.234567
*PARAMETER_EXPRESSION
R t2      2.0*t1
*PARAMETER_EXPRESSION
R t3      max(t1, t2) / 4.0 + sqrt(4.0) - 2.0
*PARAMETER
R xr      9.999999
*PART
plate
&p1,1,1
*SECTION_SHELL
1,2
&t1,&t1,&t1,&t1
*MAT_ELASTIC
1,7850.123,2.067891E+11,0.3012345
*NODE
1,0.,0.,0.
2,&xs,0.,0.
3,&xr,0.,0.
4,0.,-&yneg,0.
       5             &xs        1.234567             0.0
6,&xr,1.234567,0.
*ELEMENT_SHELL_THICKNESS_BETA
1,1,1,2,5,4
&t1,&t1,&t2,&t2,&ang
2,&p1,2,3,6,5
&t2,&t2,&t3,&t3,0.0
*END
