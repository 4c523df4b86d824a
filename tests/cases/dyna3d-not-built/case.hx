c The types whose readers are not built say so and take their operands;
c the run goes on
dyna3d
dynamats 1 44 e 1 ;
dynamats 2 70 ;
dynamats 3 1 e 1 ;
end
