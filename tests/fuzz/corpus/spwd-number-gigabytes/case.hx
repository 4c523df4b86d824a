c a spot weld definition number whose table of definitions below it takes
c gigabytes
spwd 30000000 sn 100 ;
end
