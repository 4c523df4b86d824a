c a property number below 1 ends "spd" without the input-error report
spd 1 le 250
spd 0
