c The types whose readers are not built say so and take their operands;
c the run goes on
dyna3d
dynamats 1 20 e 1 ;
dynamats 2 23 ea 1 ; ;
dynamats 3 1 e 1 ;
end
