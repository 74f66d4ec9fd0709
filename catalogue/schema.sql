-- The sample tool catalogue. Identifiers are unquoted, so they fold to lower
-- case and the programs' statements run as they are written; only CAST, a
-- reserved word, needs quotes here.

create table MAKER (
  MANUFACTURER integer not null,  -- maker number; a renamed maker may appear twice
  NAME_JP varchar(100),
  NAME_EN varchar(100),
  URL_JP varchar(200),
  URL_EN varchar(200),
  COMMENT varchar(200)
);

create table WORK (
  WORKCODE integer primary key,
  NAME_JP varchar(100),
  NAME_EN varchar(100),
  COMMENT varchar(200)
);

create table TOOL_ATTRIBUTE (
  ID varchar(40) primary key,
  MANUFACTURER integer not null,
  NAME varchar(100),
  SERIES varchar(100),
  MODEL varchar(100),
  CODE varchar(40),
  URL varchar(200),
  TYPE integer,
  MATERIAL integer,
  COATING integer,
  COATING_NAME varchar(60),
  COMMENT varchar(200),
  STATUS integer,
  UPDATEDATE varchar(8),   -- YYYYMMDD
  REGISTDATE varchar(8),
  RELEASEDATE varchar(8),
  HOLDER_NAME varchar(60),
  HOLDER_MATERIAL integer,
  STRUCTURE integer
);

-- Lengths and diameters in mm, angles in degrees.
create table TOOL_PARAMETER (
  ID varchar(40) primary key references TOOL_ATTRIBUTE (ID),
  LENGTH numeric(8, 3),
  SHOLDER_LENGTH numeric(8, 3),
  FLUTE_LENGTH numeric(8, 3),
  DIA numeric(8, 3),
  CRAD numeric(8, 3),
  FLUTE integer,
  TAPER_ANGLE numeric(6, 3),
  TWIST_ANGLE numeric(6, 3),
  RAMPING_ANGLE numeric(6, 3),
  HELICAL_RAD numeric(8, 3),
  NECK_DIA numeric(8, 3),
  NECK_LENGTH numeric(8, 3),
  NECK_TAPERANGLE numeric(6, 3),
  NECK_RAD numeric(8, 3),
  NECK_ANGLE numeric(6, 3),
  SHANK_TYPE integer,
  SHANK_TAPERANGLE numeric(6, 3),
  SHANK_DIA numeric(8, 3),
  SHANK_SHAPE varchar(40)
);
-- The search pages its tools in the order of diameter and key: with a diameter in the
-- condition, the first pages are read along this index instead of sorting every match.
create index on TOOL_PARAMETER (DIA, ID);

-- Non-zero where the catalogue holds cutting conditions for the work material.
create table TOOL_ADAPTATION (
  ID varchar(40) primary key references TOOL_ATTRIBUTE (ID),
  LOWCARBON integer, CARBON integer, ALLOY integer, PREHARDENED integer,
  HARDENED45 integer, HARDENED55 integer, HARDENED60 integer, HARDENED65 integer,
  HARDENED65OVER integer, STAINLESS integer, "cast" integer, COPPER integer,
  ALMINIUM integer, GRAPHITE integer, TITANIUM integer, HEATRESISTANT integer,
  RESIN integer
);

create table TOOL_USEFULLNESS (
  ID varchar(40) primary key references TOOL_ATTRIBUTE (ID),
  GENERAL integer,
  CHAMFER integer,
  DEBURRING integer
);

-- One cutting-condition table per work material, all of one shape: spindle
-- speed in 1/min, feeds in mm/min, pitches in mm.
create table WORK_LOWCARBON (
  ID varchar(60) primary key,
  TOOL_ID varchar(40) not null references TOOL_ATTRIBUTE (ID),
  WORKCODE integer not null,
  ADAPTATION integer,
  SPINDLE integer,
  FEED integer,
  FEED_Z integer,
  PITCH numeric(8, 4),
  PITCH_Z numeric(8, 4),
  COMMENT varchar(200)
);
create index on WORK_LOWCARBON (TOOL_ID);
create table WORK_CARBON (like WORK_LOWCARBON including all);
create table WORK_ALLOY (like WORK_LOWCARBON including all);
create table WORK_PREHARDENED (like WORK_LOWCARBON including all);
create table WORK_HARDENED45 (like WORK_LOWCARBON including all);
create table WORK_HARDENED55 (like WORK_LOWCARBON including all);
create table WORK_HARDENED60 (like WORK_LOWCARBON including all);
create table WORK_HARDENED65 (like WORK_LOWCARBON including all);
create table WORK_HARDENED65OVER (like WORK_LOWCARBON including all);
create table WORK_STAINLESS (like WORK_LOWCARBON including all);
create table WORK_CAST (like WORK_LOWCARBON including all);
create table WORK_COPPER (like WORK_LOWCARBON including all);
create table WORK_ALMINIUM (like WORK_LOWCARBON including all);
create table WORK_GRAPHITE (like WORK_LOWCARBON including all);
create table WORK_TITANIUM (like WORK_LOWCARBON including all);
create table WORK_HEATRESISTANT (like WORK_LOWCARBON including all);
create table WORK_RESIN (like WORK_LOWCARBON including all);
