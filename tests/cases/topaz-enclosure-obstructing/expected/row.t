                                                                                
*
*----------------------- INPUT DATA FOR TOPAZ3D ----------------------*
*
*
* Hexmaker version  4.0.1   dated  6/01/19
*    generated on (date) at (time)
*
*-------------------------- CONTROL CARD #1 ---------------------------*
*
* number of materials[1] nodal points[2] solid elements[3] 
* shell elements[4] bandwidth and profile minimization[5]
* number of function curves[6]
* maximum number of points defining any curve[7]
* number of contact interfaces[8] slave surfaces[9]
* master surfaces[10] solution method[11] conj grad tol[12]
* fissle in core memory[13] phase change flag[14]
*
    1   24    5    0    0    0    0    0    0    0    0  0.0    2              0
*
*-------------------------- CONTROL CARD #2 ---------------------------*
*
* number of internal heat gen. elements[1]
* nonzero initial temp. nodes[2] temp bndry cond nodes[3]
* flux bndry cond surfaces[4] convection bndry cond surfaces[5]
* radiation bndry cond surfaces[6] enclosure radiation surfaces[7]
* radiation bands[8] emissivity vs wavelength curves[9]
* radiation calc type[10] number of internal bndry elements[11]
* bulk nodes[12] bulk node segments[13] fluid flow elements[14]
*
    0    0    0    0    0    0    5    0    0    0    0    0    0
*
*-------------------------- CONTROL CARD #3 ---------------------------*
*
* STEADY STATE ANALYSYS
* analysis type[1] 
* UNUSED[2] UNUSED[3] UNUSED[4] UNUSED[5] UNUSED[6]
*
    0    0    0    0    0 0.000E+00
*
*-------------------------- CONTROL CARD #4 ---------------------------*
*
* FIXED TIME STEP
* initial problem time[1] final problem time[2] time step size[3]
* UNUSED[4] UNUSED[5] UNUSED[6] UNUSED[7]
*
 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00
*
*-------------------------- CONTROL CARD #5 ---------------------------*
*
* LINEAR PROBLEM
* type of problem[1] 
* UNUSED[2] UNUSED[3] UNUSED[4] UNUSED[5]
*
    0    0    0 0.000E+00 0.000E+00
*
*-------------------     Material Property Data     -------------------*
*
    1    1 2.700E+00 0.000E+00 0.000E+00    0 0.000E+00    0
Material Type 1 - Isotropic                                                     
 9.000E+02 2.000E+02
*
*-------------------        Nodal Point Data        -------------------*
*
    1      0.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
    2      0.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
    3      0.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
    4      0.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00       0.0
    5      1.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
    6      1.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
    7      1.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
    8      1.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00       0.0
    9      2.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
   10      2.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
   11      2.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
   12      2.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00       0.0
   13      3.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
   14      3.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
   15      3.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
   16      3.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00       0.0
   17      4.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
   18      4.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
   19      4.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
   20      4.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00       0.0
   21      5.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
   22      5.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
   23      5.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
   24      5.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00       0.0
*
*----------------  Element Data for Brick Elements  ------------------*
*
    1    1         1    5    7    3    2    6    8    4
    2    1         5    9   11    7    6   10   12    8
    3    1         9   13   15   11   10   14   16   12
    4    1        13   17   19   15   14   18   20   16
    5    1        17   21   23   19   18   22   24   20
*
*-------------------    Enclosure Radiation Data    -------------------*
*
R0.000E+00 0.000E+00    0
    1    1    3    7    5         0    0    0    0 4.000E+02
    2    5    7   11    9         0    0    1    0 4.000E+02
    3    9   11   15   13         0    0    0    0 4.000E+02
    4   13   15   19   17         0    0    0    0 4.000E+02
    5   17   19   23   21         0    0    1    0 4.000E+02
*
*-------------------   Emissivity Breakpoint Data   -------------------*
*
 0.000E+00
