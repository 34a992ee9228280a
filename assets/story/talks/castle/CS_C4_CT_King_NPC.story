king> happy: THANK YOU! A thousand times, THANK YOU! There shall be a feast! There shall be a feast BEFORE the feast! [at castle-hall; stand king>]
- Incident -> CS_C4_CT_King_King
