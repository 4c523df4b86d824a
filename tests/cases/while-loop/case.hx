c a while loop whose body changes its condition's parameter
para i 1 ;
while (%i <= 3)
  painfo
  para i [%i + 1] ;
endwhile
end
