c The types whose readers are not built, and "dynaeos", say so and take
c their operands; the run goes on
dyna3d
dynamats 1 10 g 1 ;
dynamats 2 45 ;
dynaeos 1 1 ;
dynamats 3 1 e 1 ;
end
