                                                                    Hexmaker
*
*
*  Hexmaker version  4.0.1   dated  6/01/19
*    generated on (date) at (time)
*
*-------------------------- CONTROL CARD #1 ---------------------------*
*
* Input format [1]
* Number of materials [2]
* Number of node points [3]
* Number of brick elements [4]
* Number of beam elements [5]
* Number of shell elements [6]
* Number of tied nodal constraint pairs [7]
* Percentage of memory for the solver [8]
* Quasi-Newton update vectors storage [9]
* Memory for I/O [10]
* Stiffness matrix location [11]
* Discrete element flag [12]
* Force dump print interval in time steps [13]
* Displacement criteria to check convergence [14]
* Read initial element stesses [15]
*
NR  1   27    8    0    0    0         0         0    0    0    0         0    0
*
*-------------------------- CONTROL CARD #2 ---------------------------*
*
* Number of time steps [1]
* Time step size [2]
* Output print interval [3]
* Output plotting interval [4]
* Number of sliding interfaces [5]
* Number of rigid walls and symmetry planes [6]
* Nodal input data echo flag [7]
* Number of node printblocks [8]
* Solid element input data echo flag [9]
* Number of brick printout blocks [10]
* Beam element input data echo flag [11]
* Number of beam printout blocks [12]
* Shell element input data echo flag [13]
* Number of shell printout blocks [14]
* First Newmark integration parameter [15]
* Second Newmark integration parameter [16]
* Force dump print interval [17]
*
    1 1.000E+00    0    0    0    01   01   01   01   0 5.000E-01 2.500E-01    0
*
*-------------------------- CONTROL CARD #3 ---------------------------*
*
* Number of load curves [1]
* Maximum number of points defining any load curve [2]
* Number of concentrated nodal loads [3]
* Number of element pressure cards [4]
* Number of displacement boundary condition cards [5]
* Body force loads due to base acceleration in x-direction [6]
* Body force loads due to base acceleration in y-direction [7]
* Body force loads due to base acceleration in z-direction [8]
* Body force loads due to angular velocity about the x-direction [9]
* Body force loads due to angular velocity about the y-direction [10]
* Body force loads due to angular velocity about the z-direction [11]
* Analysis type [12]
* Initial velocity type [13]
* Number of eigenvalues and eigenvectors to be executed [14]
* Frequency shift, cycles per unit time [15]
*
    0    0    0    0    0    0    0    0    0    0    0    0    0    0 0.000E+00
*
*-------------------------- CONTROL CARD #4 ---------------------------*
*
* Method of iterating for equilibrium [1]
* Bandwidth minimization flag [2]
* Thermal effects option [3]
* Initial stiffness matrix formulation frequency [4]
* Equilibrium iteration frequency [5]
* Maximum number of equilibrium iterations between stiffness matrix reformations [6]
* Maximum number of stiffness matrix reformations per time step [7]
* Convergence tolerance on displacement [8]
* Convergence tolerance on energy [9]
* Number of time steps between restart file generation [10]
* Element strain dump flag [11]
* Input a temperature profile [12]
* Number of materials to initialize stresses in LS-DYNA [13]
*
    1    0    0    0    0    0    0 0.000E+00 0.000E+00    0    0    1    0
*
*-------------------------- CONTROL CARD #5 ---------------------------*
*
* Number of unload steps after desired load is reached [1]
* Unloading method [2]
* Node number for displacement control [3]
* Direction of displacement control if node is specified [4]
* Brick element geometric stiffness [5]
* Initial arc-length [6]
* Arc length constraint method [6]
* Arc length constraint method [7]
* Line search convergence tolerance [8]
* Super plastic forming card [9]
* Penalty stiffness multiplier for artificial stabilization [10]
*
    0    0    0    0    0 0.000E+00    0    0 0.000E+00    0 0.000E+00
*
*-------------------------- CONTROL CARD #6 ---------------------------*
*
* Auto time step control flag [1]
* Optimal number of iterations per step [2]
* Minimum allowable step size [3]
* Maximum allowable step size [4]
* Size of iteration window for exponential method
* or maximum number of retries allowable per step for old method [5]
* Control of increase in the time step [6]
*
                                       0    0 0.000E+00 0.000E+00    0    0
*
*-------------------------- CONTROL CARD #7 ---------------------------*
*
* Number of user defined beam integration rules [1]
* Max. # of integration points for beams [2]
* Number of integration rules for shells [3]
* Max. # of integration points for shells [4]
* Negative Eigenvalue flag [5]
* Linear equation solver option [6]
* Number of user loading subroutine parameters [7]
* Number of bouyancy loading decks [8]
* Number of nodal rigid bodies [9]
* Number of adaptive mesh constraints [10]
* Number of rigid body joints [11]
* Number of local coordinate systems [12]
* Number of joint stiffness defineitions [13]
* Number of single point constraints [14]
*
    0    0    0    0 2  0   0   0   0   0   0   0   0   0
*
*--------------------------- MATERIAL CARDS ---------------------------*
*
    1    00.0000E+00    0    00.0000E+00    0    0
                                                                                
 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00
 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00
 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00
 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00
 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00
 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00
*
*-------------------------- NODE DEFINITIONS --------------------------*
*
    1    0 0.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00         0
    2    0 0.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00         0
    3    0 0.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00         0
    4    0 0.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00         0
    5    0 1.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00         0
    6    0 1.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00         0
    7    0 1.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00         0
    8    0 1.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00         0
    9    0 0.0000000000000E+00 0.0000000000000E+00 2.0000000000000E+00         0
   10    0 0.0000000000000E+00 1.0000000000000E+00 2.0000000000000E+00         0
   11    0 1.0000000000000E+00 0.0000000000000E+00 2.0000000000000E+00         0
   12    0 1.0000000000000E+00 1.0000000000000E+00 2.0000000000000E+00         0
   13    0 0.0000000000000E+00 2.0000000000000E+00 0.0000000000000E+00         0
   14    0 0.0000000000000E+00 2.0000000000000E+00 1.0000000000000E+00         0
   15    0 1.0000000000000E+00 2.0000000000000E+00 0.0000000000000E+00         0
   16    0 1.0000000000000E+00 2.0000000000000E+00 1.0000000000000E+00         0
   17    0 0.0000000000000E+00 2.0000000000000E+00 2.0000000000000E+00         0
   18    0 1.0000000000000E+00 2.0000000000000E+00 2.0000000000000E+00         0
   19    0 2.0000000000000E+00 0.0000000000000E+00 0.0000000000000E+00         0
   20    0 2.0000000000000E+00 0.0000000000000E+00 1.0000000000000E+00         0
   21    0 2.0000000000000E+00 1.0000000000000E+00 0.0000000000000E+00         0
   22    0 2.0000000000000E+00 1.0000000000000E+00 1.0000000000000E+00         0
   23    0 2.0000000000000E+00 0.0000000000000E+00 2.0000000000000E+00         0
   24    0 2.0000000000000E+00 1.0000000000000E+00 2.0000000000000E+00         0
   25    0 2.0000000000000E+00 2.0000000000000E+00 0.0000000000000E+00         0
   26    0 2.0000000000000E+00 2.0000000000000E+00 1.0000000000000E+00         0
   27    0 2.0000000000000E+00 2.0000000000000E+00 2.0000000000000E+00         0
*
*---------------------- HEXAHEDRON ELEMENT DECK -----------------------*
*
    1    1         1    5    7    3    2    6    8    4
    2    1         2    6    8    4    9   11   12   10
    3    1         3    7   15   13    4    8   16   14
    4    1         4    8   16   14   10   12   18   17
    5    1         5   19   21    7    6   20   22    8
    6    1         6   20   22    8   11   23   24   12
    7    1         7   21   25   15    8   22   26   16
    8    1         8   22   26   16   12   24   27   18
*
*------------------------ TEMPERATURE PROFILE -------------------------*
*
    1 2.000E+01 6.000E+01
    2 0.000E+00 0.000E+00
    3 2.000E+01 6.000E+01
    4 0.000E+00 0.000E+00
    5 2.000E+01 6.000E+01
    6 0.000E+00 0.000E+00
    7 2.000E+01 6.000E+01
    8 0.000E+00 0.000E+00
    9 1.000E+01 4.000E+01
   10 1.000E+01 4.000E+01
   11 1.000E+01 4.000E+01
   12 1.000E+01 4.000E+01
   13 2.000E+01 6.000E+01
   14 0.000E+00 0.000E+00
   15 2.000E+01 6.000E+01
   16 0.000E+00 0.000E+00
   17 1.000E+01 4.000E+01
   18 1.000E+01 4.000E+01
   19 2.000E+01 6.000E+01
   20 0.000E+00 0.000E+00
   21 2.000E+01 6.000E+01
   22 0.000E+00 0.000E+00
   23 1.000E+01 4.000E+01
   24 1.000E+01 4.000E+01
   25 2.000E+01 6.000E+01
   26 0.000E+00 0.000E+00
   27 1.000E+01 4.000E+01
