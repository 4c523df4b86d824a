c ViewPoint and WaveFront polygon files: "vpsd" into numbers beyond the table (one surface
c defined) and back from the files that "wrvpsd" writes; "wfsd" with a group named twice,
c a face before the first group, negative references and a continued face; node edits by
c "pvpn" and "mvpn" written back; then the files in error
errmod 2
sd 1 sp 0 0 0 1
vpsd 7 grid.n grid.e ;
wrvpsd 7 skin n7.txt e7.txt
wrvpsd 8 roof n8.txt e8.txt
vpsd 2 n7.txt e7.txt ;
wrvpsd 2 back n2.txt e2.txt
wfsd 3 mesh.obj ;
wrvpsd 3 blank n3.txt e3.txt
wrvpsd 4 top n4.txt e4.txt
wrvpsd 5 side n5.txt e5.txt
pvpn 8.1.2 xz 9 9
mvpn 8.2.3 y 0.5
wrvpsd 8 moved n8m.txt e8m.txt
vpsd 9 badnode.n grid.e ;
vpsd 9 grid.n badpoly.e ;
wfsd 9 bad.obj ;
vpsd 9 nothere.n grid.e ;
vpsd 0
end
