c The command text the save-surfaces list tool saves, read back: two planes
c saved as one composite surface ("sd 10 sds 1 5 ;;"); "sdinfo" lists the
c composite with its two members.
sd 1 plan 0 0 0 0 0 1 ;
sd 5 plan 0 0 1 0 0 1 ;
sd 10 sds 1 5 ;;
sdinfo
end
