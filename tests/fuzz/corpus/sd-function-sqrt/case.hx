sd 1 function -1 1 -1 1 u ; v ; sqrt(u) ; ;
curd 1
se 1.1
end
