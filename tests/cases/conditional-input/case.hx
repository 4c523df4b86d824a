c if, elseif, else and endif, nested, with parameters in the conditions
para n 2 ;
if (%n == 1)
  array one(1) ;
elseif (%n == 2) painfo
  array two(1) ;
  if (%n > 5)
    array big(1) ;
  else
    array small(1) ;
  endif
elseif (%n > 0)
  array three(1) ;
else
  array four(1) ;
endif
painfo
end
