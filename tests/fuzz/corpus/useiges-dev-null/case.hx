c an IGES binary cache that is a device: the run ended with status 1 and
c no word of what failed
useiges /dev/null
end
