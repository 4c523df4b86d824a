s/^c      User: .*$/c      User: (user)     Machine: (host)/
s/^c      Run Date: .*$/c      Run Date: (date)     Run Time: (time)/
