c a level can be pushed only once it has records
lev 1 cyli ;
pslv 1
pplv
lev 3 ;
pslv 3
end
