c The rigid material: five prescribed motions on one body, and inertia
c with three on another; a sixth motion is refused and ends the file
lsdyna keyword
lsdymats 1 20 e 2e5 pr 0.3 bpm dof 3 vad 2 lcid 1 sf -1.5 birth 0 death 1 ; rbv 1 1 0 0 1
  rbd 2 1 1 0 0 bpm dof 7 lcid 3 ; bpm dof 5 lcid 4 v 0 1 0 ; cmo con 7 0 ;
lsdymats 2 20 rbv 1 1 1 0 0 rbv 2 1 0 1 0 rbd 3 1 0 0 1 xc 0 yc 0 zc 0 tm 12.5 ircs 0
  ixx 1 iyy 1 izz 1 vtx 1 nmad uppl 3 coup seatoup mopt 0 alias SeatSurfaceOfTheCarModel
  cmo spc 4 7 0 lco df 1 0 0 0 1 0 ;
lsdymats 3 20 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1
  rbv 1 1 0 0 1 ;
