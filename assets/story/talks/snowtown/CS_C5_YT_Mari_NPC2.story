mari>: It's ever so much colder than Dustop. I didn't know the numbers went this far down. [at tavern-fireside; stand mari>]
- Fun Times -> CS_C5_YT_Mari_Thank
