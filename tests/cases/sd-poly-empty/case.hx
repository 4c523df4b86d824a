c a polygon set that holds nothing defines no surface: the input error ends the batch run
sd 1 poly wing ;
end
