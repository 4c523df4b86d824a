s/^\([*$]\)    generated on .*$/\1    generated on (date) at (time)/
