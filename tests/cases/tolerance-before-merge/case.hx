c The merge tolerance words at the control prompt are kept for the merge
c phase: the last one ("stp", with its summary) is applied when it starts.
t 0.01
block 1 2; 1 2; 1 2; 0 1 0 1 0 1
endpart
block 1 2; 1 2; 1 2; 1 2 0 1 0 1
endpart
stp 0.02
merge
end
