                                                                                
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
    1   16    3    0    0    0    0    0    0    0    0  0.0    2              0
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
    0    0    0    0    0    0    0    0    0    0    0    0    0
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
    1    1 1.000E+00 1.000E+00 1.000E+00    0 1.000E+00    0
  
 1.000E+00 1.000E+00
*
*-------------------        Nodal Point Data        -------------------*
*
    1      0.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
    2      1.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
    3      0.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
    4      0.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
    5      3.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
    6      4.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
    7      3.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
    8      3.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
    9      6.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
   10      7.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00       0.0
   11      7.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
   12      6.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00       0.0
   13      6.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
   14      7.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00       0.0
   15      7.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00       0.0
   16      6.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00       0.0
*
*----------------  Element Data for Brick Elements  ------------------*
*
    1    1         1    2    2    3    1    4    4    3
    2    1         5    8    8    6    5    7    7    6
    3    1         9   10   11   12   13   14   15   16
