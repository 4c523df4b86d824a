c ES3D materials: "es3dopts" under TOPAZ3D makes ES3D the code, whose
c material reads its charge density and permittivity; a second block of
c type 2 is no ES3D type and ends the run
tz3dopts
es3dopts
mat 1 1 ro 1e-6 e 8.85e-12 ;
mat 2 2 ro 1 ;
