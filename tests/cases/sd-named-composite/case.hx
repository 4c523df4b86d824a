c Two surfaces of one name make a named composite; the name stands for it.
sd wing 1 plan 0 0 0 0 0 1
sd wing 2 plan 0 0 1 0 0 1
sd wingspan 4 sp 0 0 0 1
sd 5 sds wing wingspan ;
sd wing 4 sp 0 0 0 2
sd 6 sds wing ;
end
