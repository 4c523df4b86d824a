c a shell-to-solid fibre whose node counts add up past 64 bits
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1;
shtoso 1 2 1 2 2 1 4 j [10**300] 3
endpart
end
