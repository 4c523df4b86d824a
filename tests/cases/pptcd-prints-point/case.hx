c "pptcd" prints the point at a fraction of a 3D curve's length (it
c printed nothing): a quarter along a curve of two legs of 2, then its
c end.
curd 1 lp3 0 0 0 2 0 0 2 2 0 ; ;
pptcd 1 0.25
pptcd 1 1
end
