"""Reads a calendar file back with real readers and prints what they found.

  read_calendar.py ics FILE   the calendar's VERSION and PRODID, then per
                              VEVENT: DTSTART, DTEND (ISO, a date without a
                              time), UID, SUMMARY, DESCRIPTION, TRANSP, DTSTAMP
  read_calendar.py csv FILE   every row as the csv module reads it
  read_calendar.py list-ics FILE
                              the calendar's VERSION and X-WR-CALNAME, then
                              per VEVENT: DTSTART, DTEND, UID, SUMMARY,
                              DESCRIPTION, CATEGORIES (joined by commas)
  read_calendar.py json FILE  per object of the array: date, name, category,
                              and the year, month and day of "jewish", then
                              its "time" when it has one; an object with
                              other keys is a fault
  read_calendar.py timed-ics FILE
                              the TZIDs of the VTIMEZONEs, then per VEVENT
                              with a time: SUMMARY, DTSTART (ISO with its
                              offset, by the TZID's zone of the system's
                              database, or UTC), and the offset in seconds
                              that the file's own VTIMEZONE gives then
                              ("none" without one)
  read_calendar.py day-json FILE
                              ozek --day's object: its keys in order, the
                              date, the Jewish year, month and day, each
                              observance's name and category, the Sabbath
                              and its readings (then "|" and the Prophets
                              reading's replacement or "null"), then per
                              time its key, the
                              ISO text, its POSIX seconds and its offset in
                              seconds ("null" for none); "times null" when
                              there are no times
  read_calendar.py check      exits 0 when the readers can be imported

Records end with 0x1E and fields are separated by 0x1F, which no value
holds. Any fault of the file ends the script with an exception.
"""
import csv
import sys

FIELD, RECORD = "\x1f", "\x1e"


def put(fields):
    sys.stdout.write(FIELD.join(fields) + RECORD)


def read_ics(path):
    from icalendar import Calendar
    with open(path, "rb") as stream:
        calendar = Calendar.from_ical(stream.read())
    put([str(calendar.get("VERSION")), str(calendar.get("PRODID"))])
    for event in calendar.walk("VEVENT"):
        put([event.decoded("DTSTART").isoformat(), event.decoded("DTEND").isoformat(),
             str(event.get("UID")), str(event.get("SUMMARY")),
             str(event.get("DESCRIPTION", "")), str(event.get("TRANSP")),
             event.decoded("DTSTAMP").isoformat()])


def read_list_ics(path):
    from icalendar import Calendar
    with open(path, "rb") as stream:
        calendar = Calendar.from_ical(stream.read())
    put([str(calendar.get("VERSION")), str(calendar.get("X-WR-CALNAME"))])
    for event in calendar.walk("VEVENT"):
        categories = event.get("CATEGORIES")
        words = [str(word) for word in categories.cats] if categories is not None else []
        put([event.decoded("DTSTART").isoformat(), event.decoded("DTEND").isoformat(),
             str(event.get("UID")), str(event.get("SUMMARY")),
             str(event.get("DESCRIPTION", "")), ",".join(words)])


def read_json(path):
    import json
    with open(path, encoding="utf-8") as stream:
        items = json.load(stream)
    assert isinstance(items, list)
    for item in items:
        assert set(item) - {"time"} == {"date", "name", "category", "jewish"}, item
        jewish = item["jewish"]
        assert set(jewish) == {"year", "month", "day"}, jewish
        assert isinstance(jewish["year"], int) and isinstance(jewish["day"], int)
        put([item["date"], item["name"], item["category"],
             str(jewish["year"]), jewish["month"], str(jewish["day"])] +
            ([item["time"]] if "time" in item else []))


def read_timed_ics(path):
    import datetime
    from icalendar import Calendar
    with open(path, "rb") as stream:
        calendar = Calendar.from_ical(stream.read())
    zones = {str(zone.get("TZID")): zone.to_tz() for zone in calendar.walk("VTIMEZONE")}
    put(list(zones))
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        if not isinstance(start, datetime.datetime):
            continue
        assert start.tzinfo is not None, event.get("SUMMARY")
        tzid = event["DTSTART"].params.get("TZID")
        own = "none"
        if tzid is not None:
            own = str(int(zones[tzid].utcoffset(start.replace(tzinfo=None)).total_seconds()))
        put([str(event.get("SUMMARY")), start.isoformat(), own])


def read_day_json(path):
    import datetime
    import json
    with open(path, encoding="utf-8") as stream:
        day = json.load(stream)
    put(list(day))
    jewish = day["jewish"]
    put([day["date"], str(jewish["year"]), jewish["month"], str(jewish["day"])])
    for observance in day["observances"]:
        assert set(observance) == {"name", "category"}, observance
        put([observance["name"], observance["category"]])
    readings = day["readings"]
    replaced = readings["prophets_replaced_by"]
    assert replaced is None or replaced in readings["prophets"][1:], readings
    put([readings["sabbath"]] + readings["torah"] + ["|"] + readings["prophets"] +
        ["|", "null" if replaced is None else replaced])
    if day["times"] is None:
        put(["times", "null"])
        return
    for key, text in day["times"].items():
        if text is None:
            put([key, "null"])
            continue
        moment = datetime.datetime.fromisoformat(text)
        assert moment.tzinfo is not None, text
        put([key, text, str(int(moment.timestamp())), str(int(moment.utcoffset().total_seconds()))])


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as stream:
        for row in csv.reader(stream, strict=True):
            put(row)


if sys.argv[1] == "check":
    import icalendar  # noqa: F401
elif sys.argv[1] == "ics":
    read_ics(sys.argv[2])
elif sys.argv[1] == "list-ics":
    read_list_ics(sys.argv[2])
elif sys.argv[1] == "json":
    read_json(sys.argv[2])
elif sys.argv[1] == "timed-ics":
    read_timed_ics(sys.argv[2])
elif sys.argv[1] == "day-json":
    read_day_json(sys.argv[2])
else:
    read_csv(sys.argv[2])
