getol 1e-8
curd 1
arc3 whole rt 1 0 0 rt 0 1 0 rt -1 0 0 ;
curd 2
cpcd 1 ;
end
