# The banners of every deck and file the program writes carry the version, the
# day and time of the run and the user and host: run-case blanks them in every
# output it compares, before a case's own mask.sed, so that no case depends on
# the day or the machine it runs on.
s/^c      User: .*$/c      User: (user)     Machine: (host)/
s/^c      Run Date: .*$/c      Run Date: (date)     Run Time: (time)/
s/^\([*$]\)    generated on .*$/\1    generated on (date) at (time)/
s/^\$ NASTRAN bulk data deck written by Hexmaker .*/$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE/
s#^/COM, Hexmaker .*#/COM, Hexmaker (version) (date)#
s#^TITLE     version .* on .*#TITLE     version (version) on (date)#
s/^(0 "Generated on .*")$/(0 "Generated on (date)")/
s#^ [ 0-9][0-9]/[ 0-9][0-9]/[ 0-9][0-9]    [ 0-9][0-9]:[ 0-9][0-9]:[ 0-9][0-9] $# (date)    (time) #
s/^# Generated:.*$/# Generated:(date)/
s/^[A-Z][a-z][a-z] [ 0-9][0-9] [0-9]\{4\} [0-9][0-9]:[0-9][0-9]:[0-9][0-9] Hexmaker$/Mmm dd yyyy hh:mm:ss Hexmaker/
