<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ALarmHistoryModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ALarmRecordHistoryDetailInfoDlg</name>
    <message>
        <source>Alarm Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ALarmRecordModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording found within the specified period of time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is disconnected from the network.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already the latest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlChnForm</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlForm</name>
    <message>
        <source>Manual Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlInoutRecord</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry/Exit Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry/Exit Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Exit Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlRecordForm</name>
    <message>
        <source>Entry/Exit Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendance Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorAppointDetail</name>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete Basic Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Access Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorBasicInfo</name>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Visitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo of Visitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Up to 6 photos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the visitor&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the ID number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a full name to narrow down search results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the person to visit from the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorInfo</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visitor Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Visitor Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorPermissionDisplay</name>
    <message>
        <source>Visitor Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorPermissionInfo</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a permission group.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessDevModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessFaceBatchAddDlg</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessFaceLibDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessFaceLibForm</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add One Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name(Max. 20 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender (Unidentified  Male  Female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.(Max. 15 characters: letters digits underlines hyphens)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type (ID Card/Other)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.(Max. 20 characters: letters digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Card No.(Max. 20 Characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks(Max. 20 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Path(Full path)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control Person Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template File(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template generated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Person Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control Person Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control Person Info(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stopped. The file holds the persons written so far.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessFaceLibList</name>
    <message>
        <source>Free Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessFaceLibMemeberModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessForm</name>
    <message>
        <source>Library Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry/Exit Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessLibMemberDlg</name>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: To continue editing, click Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Please add a picture or enter an IC Card No..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Lib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessRecordDetail</name>
    <message>
        <source>Pass-Thru Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature(℉)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessRecordForm</name>
    <message>
        <source>Access Control Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Text </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Text and Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose an access controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the temperature range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature range is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the IC card number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Lib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Pass Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass Records(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Access Passing Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stopped. The file holds the records written so far.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessSelectLibDlg</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No face library on %1 yet. Create one there?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessSnapInfoShow</name>
    <message>
        <source>Stranger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Live Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessctrlBlackListDetail</name>
    <message>
        <source>Blacklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the ID number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessctrlBlackListInfo</name>
    <message>
        <source>ID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessctrlPermissionGroupDetail</name>
    <message>
        <source>Add Permission Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Permission Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the permission group name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add least one door channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessctrlPermissionGroupInfo</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessctrlVisitorBasicInfoDisplay</name>
    <message>
        <source>Visitor Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessctrlVisitorCfg</name>
    <message>
        <source>Permission Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcsExportControl</name>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stopped. No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcsListTab</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcsPagedExportThread</name>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionManager</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Central Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Tracking Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable VCA Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Local Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box-Dome Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAlarmSourceDlg</name>
    <message>
        <source>Select Camera/Device to Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddChannelDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddHolidayDlg</name>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigDialog</name>
    <message>
        <source>Alarm Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one time template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add at least one alarm source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time template has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigForm</name>
    <message>
        <source>Alarm Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkAction</name>
    <message>
        <source>Trigger Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm to Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkCfg</name>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggered Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online/Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Second(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the alarm-triggered action in row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of the current alarm-triggered action have changed. Save the settings?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkInfo</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Alarm Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter text or select expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter alarm plan name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkLive</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Time(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkPreset</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkSwitch</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkTable</name>
    <message>
        <source>Up to %1 triggered actions are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in one alarm plan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkWall</name>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Time(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigPlan</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the plan(s) may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigSource</name>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 alarm sources are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigSrcList</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigSubType</name>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Main Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigWall</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the task(s) may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmConfigWallDlg</name>
    <message>
        <source>Alarm to Video Wall Task Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the task name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a video wall.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmHostChnForm</name>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbypassed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmHostForm</name>
    <message>
        <source>Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmHostGroupForm</name>
    <message>
        <source>Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmInput</name>
    <message>
        <source>Enable Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N.O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N.C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmLevelComboBox</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmLinkDevModelEx</name>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmLinkageForm</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmOutActionWdt</name>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmOutCtrlDlg</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordConfirmDlg</name>
    <message>
        <source>Acknowledge Alarm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordExportThread</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordForm</name>
    <message>
        <source>Disk Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Offline Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Out of Recording Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Out of Recording Space Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Space Used Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Space Used Up Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Abnormal Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Back to Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Damaged Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Degraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Degraded Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Online Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Stream Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Alarm Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Temperature Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Temperature Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Failure Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Distribution Box High Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Distribution Box High Temperature Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Distribution Box Smoke Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Distribution Box Smoke Alarm Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Disconnection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Disconnection Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Fault Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering Detection Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering Detection Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Detection Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Detection Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus Detection Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus Detection Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Change Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Not Match Alarm Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Match Alarm Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Gathering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Left Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Tracking Alarm Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loitering Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Recognition Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Recognition Match Alarm Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Recognition Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Recognition Not Match Alarm Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human Body Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parking Lot Blacklist Vehicle Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Acknowledged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seho Emergency Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hitec Emergency Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordHistory</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sub Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordHistoryRecordInfo</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected alarm record(s) have been acknowledged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An export is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Server History Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Device History Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stopped. No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLatest</name>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLevel</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkAction</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicture</name>
    <message>
        <source>Total 0 image(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %1 image(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicturePanel</name>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the image (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image saved successfully (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordServer</name>
    <message>
        <source>Search Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmSrcDevModelEx</name>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmSrcModel</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmSubType</name>
    <message>
        <source>Alarm Sub Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Up to %1 alarm sub types are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of selected alarm sub types reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmTypeComboBox</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmViewWidget</name>
    <message>
        <source>Alarm Triggered Live Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate on Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm-triggered View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Current Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot locate device on map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioForm</name>
    <message>
        <source>No sound device found. The audio runs without local microphone and speaker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchAddInFo</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished">Please enter the username.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchProcessModelEx</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchProcessTableViewEx</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchProcessWdt</name>
    <message>
        <source>Trigger All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one alarm output channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BehaviorExportThread</name>
    <message>
        <source>Failed to create the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BehaviorForm</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image saved successfully (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BehaviorFormModelEx</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BehaviorShowPicture</name>
    <message>
        <source>&lt;Pic&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Name&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Alarm&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Time&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BroadcastForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still processing the request to start audio from %1. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still processing the request to close audio from %1. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAccessCtrlAttendance</name>
    <message>
        <source>Please select department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Attendance Statistics Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendance Statistics Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendance Statistics Records(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Attendance Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAccessctrlAttendanceDetail</name>
    <message>
        <source>In &amp; Out Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAttendanceModelEx</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In &amp; Out Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDevEncodeCfg</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate(Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Third Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Body Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Black Body Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90%1 Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90%1 Anti-clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain channel info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain configurations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will also disable the third stream. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Internal Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Body Surface Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain configurations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set rule type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set black body parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set temperature correction parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set temperature unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set black body position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black body position set successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay OSD Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Area%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDoubleCalendar</name>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFisheyeEx</name>
    <message>
        <source>Fisheye Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180° Panoramic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360° Panoramic + 1PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360° Panoramic + 6PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye + 3PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye + 4PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye + 8PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramic + 3PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramic + 4PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramic + 8PTZ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMonthWgt</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPassengerModelEx</name>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStatusWindow</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common SnapShot : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart SnapShot : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimeSelectWgt</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVersionDlg</name>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;1.Supports switching between dark and light themes.&lt;br&gt;2.Supports alarm output control.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded package could not be verified and will not be installed. Please download it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download completed. Choosing Install Now will close the software automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoBackBody</name>
    <message>
        <source>Media stream not ready.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoWidget</name>
    <message>
        <source>Media stream not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CbxIdType</name>
    <message>
        <source>ID Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelCollectDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Favorites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClickedLabel</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudDevModelEx</name>
    <message>
        <source>Cloud Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudShareDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudShareDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudTableModel</name>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectPanel</name>
    <message>
        <source>Please select at least one channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level of folders reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder already exists. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The organization contains other organization(s) and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonPageControlWdt</name>
    <message>
        <source>Per Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonPageWdt</name>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonVideoPlayWdt</name>
    <message>
        <source>Alarm Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind by Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward by Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyAlarmCfgDlg</name>
    <message>
        <source>Copy To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomCalendar</name>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomEdit</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside the range %2 to %3; %4 is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomLabel</name>
    <message>
        <source>Add To Face Lib</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>Total People Entered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total People Left: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomStepBtn</name>
    <message>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomWall</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomerServiceDlg</name>
    <message>
        <source>Customer Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Service Hot Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecoderChnConfig</name>
    <message>
        <source>Video Wall Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecoderDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevAccess</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device time will sync with your PC. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has been added on multiple clients. You can continue adding the device but cannot view pass-through records on the realtime monitoring page. Still add the device?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevAddInFo</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT SUPPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloud</name>
    <message>
        <source>Login</source>
        <translation type="unfinished">Login</translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloudDetail</name>
    <message>
        <source>Device Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloudInfo</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the register code.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloudList</name>
    <message>
        <source>Add Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Cloud Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Cloud Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of cloud devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel sharing the device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of managed cloud devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will sync time with your PC. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the device now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Cloud Device(Added %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Cloud Device(Added %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloudLogin</name>
    <message>
        <source>Cloud Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation type="unfinished">Auto Login</translation>
    </message>
    <message>
        <source>Apply for a new account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished">Login</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished">Please enter the username.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloudMineManage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloudShareInfo</name>
    <message>
        <source>Share My Cloud Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username to share with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the user rights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time when the sharing expires cannot be earlier than the current time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloudShareList</name>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Sharing Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevCloudShareManage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevDecoder</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of decoding devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevDecoderInfo</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished">IP/Domain</translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevEncode</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the device now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will sync time with your PC. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevEncodeInfo</name>
    <message>
        <source>Adding Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished">IP/Domain</translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP is not a valid host address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End IP is not a valid host address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished">Please enter the username.</translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevEncodeManageEditDlg</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished">IP/Domain</translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished">Please enter the username.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevInFo</name>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT SUPPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevList</name>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add the device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevManageForm</name>
    <message>
        <source>Network Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevManageGroup</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevModifyIpAddressDlg</name>
    <message>
        <source>Edit Network Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid host IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid subnet mask address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default gateway should be a valid host IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevSearchConfig</name>
    <message>
        <source>Device Discovery Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevSearchForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Web Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Network Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the desired device to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevSelectGroupDlg</name>
    <message>
        <source>Select Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dev_AddEncodeInfo</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevTableModel</name>
    <message>
        <source>%1 channel(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Please select at least one device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>root</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadInfoModel</name>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeDevModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeDevStatusModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Medium Status(Free/Total)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SD Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm subscription failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeRules</name>
    <message>
        <source>CBR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VBR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExitDialog</name>
    <message>
        <source>The program has been running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportAttendanceRecordThread</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportBRecordThread</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPath</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportRecordPassingThread</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportSnapRecordThread</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceAddToLibDialog</name>
    <message>
        <source>Add To Face Lib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This library is already in use, and operations (add, delete, import, remove) to its member(s) will be synced to the library on the monitoring device and affect the related monitoring task(s). Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceAddToLibSnapInfo</name>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy/M/d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an ID number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceBatchAdddlg</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 16 faces are allowed at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete personnel info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select images.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigChnPanel</name>
    <message>
        <source>root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Remaining capacity for face monitoring: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigCopyTo</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigDevice</name>
    <message>
        <source>Please ensure sufficient capacity on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Monitoring Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face(s) selected: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 devices allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigDialog</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigForChnDlg</name>
    <message>
        <source>Task Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the task name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigForm</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigInfo</name>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one face library or one face.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigModify</name>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one face library or one face.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigResult</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations to the following devices failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigSelFace</name>
    <message>
        <source>Select Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Up to 32 faces are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceConfigSelLib</name>
    <message>
        <source>Face Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root Library(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceCustomProperty</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceCustomPropertyDlg</name>
    <message>
        <source>Custom Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceForm</name>
    <message>
        <source>Attribute1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Library Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceImportDlg</name>
    <message>
        <source>Import Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Make sure the size of each photo is between 10KB and 500KB, and the file to import complies with the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Failure Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no failure records yet: an import that fails a line writes them to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failure records are in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceLibDlg</name>
    <message>
        <source>Face Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Library Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceLibForm</name>
    <message>
        <source>Face Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to enable face detection for face library operations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender (Unidentified  Male  Female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type (ID Card  Passport  Driver&apos;s License  Other)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template File(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template File(*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template generated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Face Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Info(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Info(*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected face(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This face library is in use for monitoring and cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face is in use for monitoring and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This face library is in use for monitoring and you cannot remove face(s) from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove face(s) from the library?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceLibList</name>
    <message>
        <source>Enabling face detection will disable other smart function(s) of the device. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable face detection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to enable face detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain device VCA function status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to enable face detection for face library operations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This face library is in use for monitoring and cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all the faces in the library?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceLibListDlg</name>
    <message>
        <source>Select Face Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceLibMemberDlg</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: This face is in use for monitoring and cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: To continue editing, click Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an ID number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceLibMemeberModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceLiveDetail</name>
    <message>
        <source>View Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Face Lib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counting statistics are based on the live view snapshot data in this page. The statistics are cleared at 0:00 every day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epidemic Control Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask&amp;Temperature Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Type: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceMemberViews</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceMonitorList</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceRecordDetail</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceRecordExportThread</name>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceRecordForm</name>
    <message>
        <source>Monitoring Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceRecordPassing</name>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceRecordPassingDetial</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceRecordSearch</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature range is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stopped. The file holds the records written so far.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceSelMemberDlg</name>
    <message>
        <source>Select Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 faces are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected face(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceShowPictrueWdt</name>
    <message>
        <source>&lt;Name&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;No.&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;ID No.&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceSnapInfoWdt</name>
    <message>
        <source>℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>℉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lib</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceWipeInDlg</name>
    <message>
        <source>Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in use for monitoring, and the assign operation will be synced to the library on the monitoring device and affect the related monitoring task(s). Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are already in use for monitoring, and the assign operation will be synced to the libraries on the monitoring device(s) and affect the related monitoring task(s). Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTreeViewEx</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTreeViewHeader</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>The attendance management program is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check if the attendance management program is properly installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to go to the alarm-triggered preset of %1(%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to trigger alarm output of %1(%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All current recording download task(s) will stop. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system detected that a disk has been removed. The following functions (if in use) will stop: face recognition, vehicle recognition, access control.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FramePop</name>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Link Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameStatue</name>
    <message>
        <source>Latest Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameTitle</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open user manual. Please check PDF tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing from the installation folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupDevModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupInfo</name>
    <message>
        <source>Group Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupShowDev</name>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the device now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting a device may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideAddDev</name>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices are being added. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageAddWdt</name>
    <message>
        <source>Select Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oversize file. Please use image under 512 K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the image.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageEnhance</name>
    <message>
        <source>Video Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportAccessBackground</name>
    <message>
        <source>Failure Records(Access Control)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported file is invalid. Please download the template and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportBackground</name>
    <message>
        <source>Import finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished. The failure file holds %1 of %2 failed rows; the rest would make it too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No person was added. The failed items say why.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import File(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File(*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the file to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing the page will stop data import. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportFaceBackground</name>
    <message>
        <source>Failure Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a valid file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported file is invalid. Please download the template and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InoutRecordExportThread</name>
    <message>
        <source>Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry/Exit Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntercomForm</name>
    <message>
        <source>Audio Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way audio in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an audio channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntercomPlayCtrl</name>
    <message>
        <source>Stop Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Voice Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Voice Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardCamModifyDlg</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a keyboard number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardCameraCfg</name>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Resouce</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardLists</name>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardNumberCfg</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardNumberDlg</name>
    <message>
        <source>Edit Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardPickDlg</name>
    <message>
        <source>Add Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardSeqResCfg</name>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardSeqResModDlg</name>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a keyboard number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardWallCfg</name>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardWallModDlg</name>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a keyboard number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardWidget</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyboard_Device_Dlg</name>
    <message>
        <source>Select a camera.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyboard_SeqRes_Dlg</name>
    <message>
        <source>Please select a sequence resource.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyboard_Wall_Dlg</name>
    <message>
        <source>Please select a video wall.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListPageForm</name>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveAddPreset</name>
    <message>
        <source>Add Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset number ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the preset name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset name already exists. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveForm</name>
    <message>
        <source>Current view sequence: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Current view: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has no alarm output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LivePatrolRoute</name>
    <message>
        <source>Add Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: When the mouse pointer has changed the shape, you may click or hold down the button to rotate the camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot preview or save settings during a patrol or when a patrol route is being recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the route number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route number already exists. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A patrol route must include at least two presets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the route name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route name already exists. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LivePlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveVideoChnPanel</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera has no alarm output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveWatchDlg</name>
    <message>
        <source>Auto Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle State(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[1-3600]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not support auto guard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not support preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not support patrol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set preset(s) first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set preset patrol or recorded patrol first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the idle state time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogDetailInfoDlg</name>
    <message>
        <source>Log Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogExportThread</name>
    <message>
        <source>Log Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogForm</name>
    <message>
        <source>Login/Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An export is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stopped. No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Log Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 %2, operation result: succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 %2, operation result: failed, reason:%3(%4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicDevicePanel</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginCloudDevice</name>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one VOD device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting... Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Unidentified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, no firewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: UDP blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Full cone NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Restricted cone NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Port restricted cone NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: Symmetric NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, symmetric UDP firewall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Current Server:</source>
        <translation>Current Server:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Auto Login</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Save Password</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/Domain</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>Please enter the username.</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Incorrect username or password.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Incorrect password.</translation>
    </message>
    <message>
        <source>Your permission has been changed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User information changed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server is restarting. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected from server. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User role has been changed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An alarm subscription exception has occurred. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to log in during this period. Please contact admin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed. You cannot log in to a slave or secondary server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The primary server is down, and you are logging in to the secondary server. For service stability, please restore the primary server as soon as possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user has been locked. Please try again in %1 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect username or password. Locked after %1 failed attempts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginLowerVerDlg</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new VOD version (%1) is available. Please upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Continue to ignore and continue to log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Cancel to quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Download to get a lower version of client software that matches the current VOD device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginVerDlg</name>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version (%1) of client software is available. Please download and install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no write permission to the directory. Please choose a different path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed. Please download from the Web client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualSnap</name>
    <message>
        <source>Manual Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualSnapItem</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the snapshot (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot succeeded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapDeviceAddEdit</name>
    <message>
        <source>Add Map Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Hot Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the image (insufficient memory).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapForm</name>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Hot Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapGraphicsItem</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Alarm Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is disconnected from the network.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapPicAdd</name>
    <message>
        <source>Add Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapPicDlg</name>
    <message>
        <source>Picture Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the picture will also remove all the related maps. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapPicManage</name>
    <message>
        <source>Choose Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oversize file. Please use image under 20 M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add image(s) (image name exceeds 64 characters): %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapPlaybackDlg</name>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapPointEdit</name>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Spot Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the hot spot name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapRelation</name>
    <message>
        <source>Map Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a map first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the map will also remove all the items on it. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapSelList</name>
    <message>
        <source>Play To Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapSelectRect</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to seven layers of maps are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one hot zone or spot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one hot zone or spot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm cleared successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the hot spot(s) where an alarm is being reported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapZoneEdit</name>
    <message>
        <source>Please enter the map name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuWdt</name>
    <message>
        <source>MenuWdt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDectectionVehDetail</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Vehicle Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectLiveFormSnapDetail</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Vehicle Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionFace</name>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Garment Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Garment Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Garment Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Garment Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionFaceWig</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionForm</name>
    <message>
        <source>Realtime Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teenager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Glasses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Sleeve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Sleeve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary Shoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Hair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Hair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motionless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leftward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rightward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-wheel Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Scooter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-wheel Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silvery White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow&amp;Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradated Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedestrian/Non-Motor Vehicle/Motor Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveFormFaceInfo</name>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveFormInfo</name>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionNoVehDetail</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Vehicle Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionPerson</name>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Garment Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Garment Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Garment Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Garment Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionPersonWig</name>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionVehicle</name>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionVehicleWig</name>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDetectionVideoStructForm</name>
    <message>
        <source>Search Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixRecordSearch</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelEx</name>
    <message>
        <source>Online(bind alarm fail)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleBtn</name>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LPR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendance Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed-Traffic Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View live video and manage live view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for and play back recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, edit and delete e-maps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use and configure the video wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, edit and delete views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure arming schedules and actions to trigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View alarms in real time when any exception occurs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure PC client system parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, edit and delete sequence resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way audio and broadcast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count people that entered/left during a certain period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage alarm control panels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage door access control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View live video from face recognition cameras and snapshots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time monitoring, manage vehicle library and monitoring tasks, view pass-thru and alarm records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, edit, delete and configure devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, edit, delete and configure PC client user rights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure recording schedules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View and export user operation logs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the attendance management program to manage personnel and attendance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View VCA alarm records and alarm-triggered snapshots and videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor pedestrians, motor vehicles and non-motor vehicles in real time, view detection records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live View(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgModel</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MulitLineEdit</name>
    <message>
        <source>%1 to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiDownloadWindow</name>
    <message>
        <source>Recording Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiSeqEditDlg</name>
    <message>
        <source>Sequence Display Interval(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyMessagBox</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnLineDevModelEx</name>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneAudio</name>
    <message>
        <source>Still processing the request to start audio from %1. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still processing the request to close audio from %1. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio is playing. Stop now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio is playing for %1, Stop now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio output device was found. The sound cannot be heard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneCapture</name>
    <message>
        <source>Snapshot succeeded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local recording is not supported in sequence display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central recording stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central recording started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording succeeded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start local recording due to insufficient CPU resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient recording space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum local recording channels has been exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneMenu</name>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched to main stream successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched to sub stream successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched to third stream successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door opened successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanePlayback</name>
    <message>
        <source>Instant playback failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a video file that can be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassengerForm</name>
    <message>
        <source>Realtime Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassengerProgress</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassengerReal</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one video channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassengerRealPlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassengerReport</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(People)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to line chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to bar chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one video channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counting time should not exceed 60 time units (min/hour/day/month).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People counting statistics exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatrolDlg</name>
    <message>
        <source>Sequence Resource Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter sequence resource name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add at least one video channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatrolForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatrolList</name>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a stream type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel [%1] does not offer the %2 stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatrolModelEx</name>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatrolPanel</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one sequence resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatrolPlanDlg</name>
    <message>
        <source>Plan Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24H Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Sequence Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Sequence Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the plan name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid start time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatrolPlanList</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatrolPointTable</name>
    <message>
        <source>Go to Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 presets are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset number ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayBackForm</name>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching the source will clear current search results. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayBackTimelineForm</name>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayCtrlLayout</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayCtrl_Layout</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaySelectStream</name>
    <message>
        <source>Select Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackCustomTag</name>
    <message>
        <source>Tag time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the tag name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackLockDetail</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy/M/d H:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A maximum of 24 hours is allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum recording length is 10 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackLockFile</name>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackPlayctrl</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Locking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection: Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind by Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward by Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection: Finish Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection: Draw Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Locking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackRightPanel</name>
    <message>
        <source>Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackTagView</name>
    <message>
        <source>Please select a tag.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopAlarmList</name>
    <message>
        <source>Alarm Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Level: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopInfo</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivilegeModel</name>
    <message>
        <source>User Permissions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PtzPanel</name>
    <message>
        <source>Please select a preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a valid patrol route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patrol route number should not be greater than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol route recorded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera has no PTZ control.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm: Alarm when a match is found for the snapshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm: Alarm when no matches are found for the snapshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a task name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickRangeButtons</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RcdTypeComboBox</name>
    <message>
        <source>Normal Recording Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Recording Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Recording Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Recording Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Left Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human Body Detection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecPlanCopyTo</name>
    <message>
        <source>Copy To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecPlanEdit</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date already exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecPlanForm</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecPlanTableViewEx</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A maximum of 8 time periods is allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select related patrol resource for %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecPlanTemplateRename</name>
    <message>
        <source>Rename Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecPlanTimeSection</name>
    <message>
        <source>Copy To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time of the %1 time period should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 time period and the %2 time period overlap.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordCut</name>
    <message>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>Download Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No right to download the recordings of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordDownloadDelegate</name>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordListPage</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsNotShown</name>
    <message>
        <source>%1 captures not shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RememberPassword</name>
    <message>
        <source>The password cannot be remembered: the key file cannot be used (see the log).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenePlanPanel</name>
    <message>
        <source>Failed to start scene sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pause scene sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resume scene sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to stop scene sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene sequence is already started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more scene sequence plans allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot edit a scene sequence that is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete a scene sequence that is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchEditBox</name>
    <message>
        <source>Enter Keywords</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignalSourceGroupImport</name>
    <message>
        <source>Group Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundTextEdit</name>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigAlarm</name>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playback After(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Playback Before(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Files(*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigAttribute</name>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Face Info Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Face Info Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Snapshot Info Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigAudio</name>
    <message>
        <source>Audio Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate(KHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigDlg</name>
    <message>
        <source>Restore values to the defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save system configurations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System configurations saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long. Please select a valid one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epidemic Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigLog</name>
    <message>
        <source>10 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Operation Log For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Alarm Log For</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigMail</name>
    <message>
        <source>This is a test mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Server Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the SMTP server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished">Please enter the username.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the recipient&apos;s address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully sent mail to [%1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send mail to [%1].(%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigPic</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous Snapshot Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Save Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigPrevention</name>
    <message>
        <source>Temperature Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal Temperature Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal Temperature Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up Alarm Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigRec</name>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded Recording Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded Recording Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Recording Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Recording Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When HDD Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB [Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G, Free:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update the free disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient recording space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update the total disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording files in %1 already occupy %2 GB. Please set at least %3 GB recording space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set storage space exceeds the space available (%1G).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the storage path will affect ongoing recording tasks. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigService</name>
    <message>
        <source>Enable Auto Time Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will sync time with your PC. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysConfigStart</name>
    <message>
        <source>Enable Auto Login to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Auto Login to Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished">Please enter the username.</translation>
    </message>
</context>
<context>
    <name>SysConfigVideo</name>
    <message>
        <source>Real Time Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluency Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra-Low Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapt to Screen Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forwarding First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Connection First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Transmission Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Transmission Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Main Stream in Maximized Live View Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Short PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable VCA Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable GPU Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: The changed Display Mode takes effect after the program restarts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableRowDataOsd</name>
    <message>
        <source>&lt;Custom&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Date &amp; Time&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;PTZ Controller&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;PTZ Coordinates&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Patrol&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Zoom&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Preset&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Alarm&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Encode&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Serial Port&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Direction&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Name&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Debug&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;People Counting&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Network Port&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Time&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Date&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Smart Content&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Battery&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Scroll OSD&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Picture Overlay&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Vehicle Flow&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Non-Vehicle Flow&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Pedestrian Flow&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableViewEx</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Web Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskConInfoModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskConInfoTableView</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskConInfoViewDelegate</name>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskResultInfoModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Task Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started to configure recording schedules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording download(%1) stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording download(%1) completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording download task is created(%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureEdit</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateDlg</name>
    <message>
        <source>Template Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreePanel</name>
    <message>
        <source>Please select at least one channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxtErrCode</name>
    <message>
        <source>Unknown error(%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation type="unfinished">Incorrect username or password.</translation>
    </message>
    <message>
        <source>Device not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task is being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each process allows only one user to log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server busy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage in MJPEG and JPEG format is not supported. Please check the video compression format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one video channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more decoding channels are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more devices are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to operate database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto submitting mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database operation exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK initialization failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to call SOAP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device capability format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device serial code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device serial code expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect device password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IP conflict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration not modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of the protocol is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera is not a PTZ camera and you cannot add a preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding capability not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have device or operate permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The view name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emap name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hot spot already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hot zone name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name has already been registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register code does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has already been registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has not been registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the SMTP server. Please check server settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to authenticate on the SMTP server. Please check the username or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send the email. Please check the recipient&apos;s address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoding channel is already in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel occupied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel is not bound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade splice not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set splice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot share with yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid keyboard number for the camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid keyboard number for the decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid keyboard number for the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid window number. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding device offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User has been locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to log in during this period. Please contact admin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed. Please change the password into a strong one locally and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed. Please contact admin to set a strong password and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your IP address is on the blacklist. Please contact admin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of images reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The root map already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register code already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cache queue is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording already opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snapshot format is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single snapshot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback ended abnormally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more playback/download allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not support smart playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of cards reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The permission group has been assigned and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The visitor is already on the blacklist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The visitor is on the blacklist and cannot be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm-triggered video is playing on video wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching video wall scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence resource is playing on video wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure. Too many windows overlap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using a temporary password. Please change it on the Web client first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary password is usable on LAN only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image size exceeded the limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No member in this face library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more libraries allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more monitoring tasks allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more members allowed in this library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty ID number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ID number already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid ID number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID No. length exceeds the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. length exceeds the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks length exceeds the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The versions of face recognition algorithm do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face library is in use by a monitoring task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera is in use by a monitoring task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GA/T1400 offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A monitoring task is being activated on another client. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected monitoring device is already in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of face libraries has reached the upper limit on the selected monitoring device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of faces has reached the upper limit on the selected monitoring device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The smart bar is not in position on the selected device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to the selected device&apos;s Video&amp;Image Database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face monitoring task not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face recognition alarm record not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain face snapshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle monitoring task not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle record not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring task is not enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use for monitoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image format. Only JPG is allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal snapshot storage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain snapshot or encountered an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select devices that use the same image protocol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to clear the library. Some members are in use for monitoring. Please cancel monitoring first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sequence resource has no video channels that can be played on the current video wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a video channel of the NVR on which the decoding card is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name length exceeds the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IC card number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IC card number cannot exceed 20 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid date of birth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face detection failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No face detected in the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to decode JPEG image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low image quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resize image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent function is not enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported image is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create face library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create monitoring task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported image is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolution of an imported image exceeds 1920*1080.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total number of faces has reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The smart bar version does not match the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid ID number for imported face library member.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image format for imported face library member.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel&apos;s monitoring capability reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face library is in use on another client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face library files are being updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON deserialization failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64 decode failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of encoded face image does not match the received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred. Video will resume in a few seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to play scrambled video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither an image nor an IC card number exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device stream full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more stream is allowed or the stream type is not enabled in the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device stream terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device stream does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User password has been modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User mode changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain file/folder status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User has not been authorized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of users reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User failed to keep alive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK not initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK has been initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer for receiving data is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create listening socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot subscribe more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only admin can upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade has not been started yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade in process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient memory for upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred when opening image file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLASH upgrade error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load multiple upgrade processes simultaneously.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address conflict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid configuration file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more audio service allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route is in use and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port mode does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of actions in mode route reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User already logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop when storage is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/write failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port conflict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device upgrade failed because the version number does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device upgrade failed because device type does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device upgrade failed possibly because memory application failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live video established.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource required by live video has been occupied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to query presets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to operate the PTZ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No write permission for the network disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more broadcast service allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio channel occupied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset is in use by auto guard. Please disable auto guard first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patrol route is in use by auto guard. Please disable auto guard first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start recording route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to end recording route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to search the patrol route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the patrol route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set presets are not continuous.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset is in use by a route and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PTZ is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient bandwidth to receive streams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient bandwidth to send streams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P access failed. Please contact technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported encoding format. Please check camera settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more windows allowed for the output channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port usage is incorrect. Please change it into Screen Control on the device Web interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported display device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to allocate player channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player channel does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player start stream failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining disk space lower than the threshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient free disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No decoded images can be captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed in a continuous snapshot process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media encoding format does not support recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media data processing failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream resolution changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during two-way audio or broadcast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio device not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slip by rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The storage stopped abnormally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-array mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording schedule for the channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disk or disk abnormal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot 1 disk is abnormal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system detected that slot 1 disk has been removed. Please insert the disk first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery is not in position or is faulty. Please check battery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device at this address does not answer as an ONVIF device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxtLogStr</name>
    <message>
        <source>User %1 login, result: succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 login, result: failed, cause: incorrect password (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1 logout, result: succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add device(%1)(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit device(%1)(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete device(%1)(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add group(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify group(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete group(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add user(%1)(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete user(%1)(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit user(%1)(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm-triggered storage(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm-triggered live view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm-triggered preset(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm-triggered alarm output(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm-triggered sending email(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add alarm-triggered recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete alarm-triggered recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add alarm record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acknowledge alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 live view configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 live view configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 live view configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 preset configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 preset configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 preset configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 record configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 record configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 record configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 alarm output configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 alarm output configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 alarm output configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered sending email configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered sending email configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered sending email configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add Storage Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete Storage Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify Storage Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration items(%1)(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save system configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add video records(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start live view(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start reqMode(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop live view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start playback(%1)(start time:%2 %3, end time:%4 %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play file(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop playing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start downloading recording(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop downloading recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snapshot(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start local recording(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop local recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start remote recording(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop remote recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start voice broadcast(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop voice broadcast(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start two-way audio(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop two-way audio(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set preset(%2) for device[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete preset(%2) for device[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activate preset (%2) for device [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set home position(%2) for device[%1] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel home position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set patrol route(%2) for device[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete patrol route(%2) for device[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start recording patrol route(%2) for device[%1] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop recording patrol route(%2) for device[%1] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start patrol route(%2) for device[%1] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop patrol route(%2) for device[%1] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set patrol plan of device[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start patrol plan of device[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop patrol plan of device[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set System Time(%2) for device[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set NTP Server(%2) for device[%1] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>configure storage resource(%1) for camera(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete storage resource(%1) of camera(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>configure recording plan(%1) of camera(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete recording schedule(%1) of camera(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add schedule template(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify schedule template(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete schedule template(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add video wall(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete video wall(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify video wall(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bind video wall(%1) channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbind video wall(%1) channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set layout of video wall(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop live view(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add e-map(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete e-map(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify e-map(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add hot spot (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete hot spot(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify hot spot(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear hot spot(%1) alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add hot zone(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete hot zone(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify hot zone(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Audio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Recording)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Startup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Serial Port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Log)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Alarm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Service)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Email)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Prevention)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (File Management)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify the system configuration (Language)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm triggered playing on video wall(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxtRc</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program has run into an error. Error info has been collected and saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click OK to terminate the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Rights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeDelegate</name>
    <message>
        <source>Recording Schedule Configuration(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> succeeded, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserComboBox</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip deleting user(%1), cause: users cannot delete themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>Super Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Local Recordings &amp; Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Remote Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Remote Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit E-map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Time Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Acknowledgement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Library Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Realtime Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Alarm Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Recognition Pass-Thru Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control Library Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control Realtime Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control Entry/Exit Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a username.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords entered are not the same. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The admin password must be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters and digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username may contain only letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password must have at least 8 characters, including letters and digits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleCarLogo</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleCarLogoDlg</name>
    <message>
        <source>Select a Vehicle Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleConfigDialog</name>
    <message>
        <source>Edit Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleConfigForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleConfigInfo</name>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm: Alarm when a match is found for the snapshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm: Alarm when no matches are found for the snapshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a task name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one vehicle library or one vehicle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleConfigSelLib</name>
    <message>
        <source>Root Library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleConfigSelVehicle</name>
    <message>
        <source>Select Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleForm</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silvery White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow&amp;Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradated Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embassy Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consulate Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Motorcycle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Motorcycle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embassy Motorcycle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consulate Motorcycle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Speed Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tractor Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Motorcycle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary Entry Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary Entry Motorcycle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Police Vehicle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Police Motorcycle Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Crossing Vehicle (Hong Kong) Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Crossing Vehicle (Macau) Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armed Police Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Military Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-Wheel Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid-size Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-wheel Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm Truck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sedan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Van</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Truck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roadster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-box Sedan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-box Sedan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Duty Truck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street Sprinkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robbed Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stolen Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspect Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Violation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Library Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleImportDlg</name>
    <message>
        <source>Import Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Make sure each photo is less than 2M, and the file to import complies with the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleImportWorker</name>
    <message>
        <source>Empty file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicle plate number must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid plate color: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid plate type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid vehicle color: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No vehicle was added. The failed items say why.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleLibBatchAddDlg</name>
    <message>
        <source>Vehicle Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size up to 2M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Click Next to save and continue to add a new vehicle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the image because its size exceeds 2M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicle plate number must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleLibForm</name>
    <message>
        <source>Vehicle Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected vehicle(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vehicle library is in use for monitoring and cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template File(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template downloaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Vehicle Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Info(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This library is already in use, and operations (add, delete, import, remove) to its member(s)  will affect the related monitoring task(s). Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you also want to delete all the vehicles in the library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Info(*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleLibList</name>
    <message>
        <source>Root Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all the plates in the library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vehicle library is in use for monitoring and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleLibMemberModel</name>
    <message>
        <source>In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleLiveAlarmDetail</name>
    <message>
        <source>Vehicle Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitored Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleLiveDetailBase</name>
    <message>
        <source>Original Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Automatically</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleMemberPicker</name>
    <message>
        <source>Select Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected vehicle(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleMonitorList</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 32 vehicles are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehiclePlate</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleRecordDetail</name>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleRecordPage</name>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Pass-Thru Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass-Thru Records(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export LRP Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stopped. No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleWipeInDlg</name>
    <message>
        <source>Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoCameraInfo</name>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Loss Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoLinkBall</name>
    <message>
        <source>Auto-Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoManager</name>
    <message>
        <source>Window%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlay</name>
    <message>
        <source>Window%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient recording space. Please clean up the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient recording space.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlayCtrl</name>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Track </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlayStatus</name>
    <message>
        <source>Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlayStatusBean</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Local Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Tracking Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Tracking Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Central Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Central Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlaybackMgr</name>
    <message>
        <source>Failed to get playing time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid parameters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPtz</name>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiper On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiper Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow Removal On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow Removal Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Patrol Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Preset Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPtzFixed</name>
    <message>
        <source>Floating Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Patrol Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Preset Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiper On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiper Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow Removal On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow Removal Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoVolume</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewConfigDlg</name>
    <message>
        <source>View Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the view name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewConfigForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewConfigPane</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewCustomLayWidget</name>
    <message>
        <source>Please select windows that are not combined.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewCustomLayoutdlg</name>
    <message>
        <source>Custom Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Drag your mouse to select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewLayout</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewPanel</name>
    <message>
        <source>1-Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9-Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25-Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot edit or delete a default view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit View Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View modified successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewPlanPanel</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start view sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to stop view sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resume view sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pause view sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View sequence is already started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more view sequence plans allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewSaveDlg</name>
    <message>
        <source>Save View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitorRecordExportThread</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallAddWallBtn</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the video wall may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallArea</name>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallAudioInfo</name>
    <message>
        <source>Audio Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallAudioVolume</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallCfgPane</name>
    <message>
        <source>Not Bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel has been bound to a screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallChnPanel</name>
    <message>
        <source>Group Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClient</name>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientDevManageForm</name>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added Device(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientDevManageModel</name>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientDevSearchForm</name>
    <message>
        <source>Auto Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientDevStatusModel</name>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientDeviceForm</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device ID cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished">Please enter the username.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientOnlineDevModel</name>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientStatusDelegate</name>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientStatusWindow</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallClientSysConfigDlg</name>
    <message>
        <source>Client Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation type="unfinished">Auto Login</translation>
    </message>
    <message>
        <source>Wall Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected window always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapt to Screen Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished">Please enter the username.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save config failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallConfigDlg</name>
    <message>
        <source>Video Wall  Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Bind Output Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the video wall name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please bind decoding channel(s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallContral</name>
    <message>
        <source>Turn Off In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On/Off Screen Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A timer has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The turn on/off times must be different.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set a timer to turn off the screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallCtrlLed</name>
    <message>
        <source>Virtual LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Virtual LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallCtrlPanel</name>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splice Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renumber Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Window by Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable All LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable All LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop All Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All LEDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window opening is not allowed on areas that are not bound to any decoding channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallCtrlScenePlan</name>
    <message>
        <source>Current Plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24H Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallCtrlWindow</name>
    <message>
        <source>More Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallCustomMenu</name>
    <message>
        <source>Check All </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DC Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add KV Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Decoding Card Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallForm</name>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallInfo</name>
    <message>
        <source>Video Wall Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Pixel Pitch LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Width(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Height(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special LED Width(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special LED Height(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special LED width and height cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an even number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallLayout</name>
    <message>
        <source>Unbind All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsplice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallLedFonts</name>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallLedInfo</name>
    <message>
        <source>LED Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Coordinate(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Coordinate(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 1 character. Up to %1 characters and %2 lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Left to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Top to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Bottom to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an even number in the range of %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more Scrolling LEDs allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more static LEDs allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallOperateForm</name>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add KV Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Decoding Card Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more video walls allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more decoding card video walls allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the video wall is modified, all current settings of the video wall will be lost. Click OK to continue, or click Cancel to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallPane</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alarming Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Alarming Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Previous Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallPaneLedStatus</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallPatrolProgress</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallQueryRecord</name>
    <message>
        <source>Search Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallScene</name>
    <message>
        <source>The audio channel has been configured in %1, overwrite the configuration ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more windows allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click and drag to create virtual LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click and drag to open a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of windows exceeds the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window opening is not allowed on areas that are not bound to any decoding channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window opening is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlapping windows is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more LEDs allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create LED on areas not bound to a decoding channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot overlap LEDs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallSceneEdit</name>
    <message>
        <source>Scene Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallScenePanel</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallScreen</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallScreenInfo</name>
    <message>
        <source>Window Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Coordinate(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Coordinate(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height(px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallSelect</name>
    <message>
        <source>Play To Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a window that is bound to a decoding channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallSelectDlg</name>
    <message>
        <source>Select Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a window that is bound to a decoding channel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallSplitDlg</name>
    <message>
        <source>Splice Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Press Ctrl or drag your mouse to select.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallVideoWall</name>
    <message>
        <source>Save Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This scene name is already in use. Overwrite the scene?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallWnd</name>
    <message>
        <source>Please select one screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select more than one screen to splice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select screen which is not spliced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select screens bound to channels of same DC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select matrix of screen to splice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallWndInfo</name>
    <message>
        <source>Window Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Packet Loss Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reestablishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient decoding capacity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Halvern video-surveillance client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the login, open the wall-client device manager (devices) or its settings (config) in place of the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown wall-client page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Client Device Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sysConfig_Maintenance</name>
    <message>
        <source>Import Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration files imported successfully. The new configuration will take effect after your next login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import configuration files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration files exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export configuration files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>video_playmanualstatus</name>
    <message>
        <source>Central Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
