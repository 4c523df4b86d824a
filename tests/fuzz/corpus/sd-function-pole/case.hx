sd 1 function -1 1 -1 1 u ; v ; 1/(u*u+v*v) ; ;
curd 1
se 1.1
end
