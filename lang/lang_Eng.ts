<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
    <name>ClickedLabel</name>
    <message>
        <source>Delete</source>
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
    <name>CustomStepBtn</name>
    <message>
        <source>Step %1</source>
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
    <name>MenuWdt</name>
    <message>
        <source>MenuWdt</source>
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
    <name>TemperatureEdit</name>
    <message>
        <source>%1 to %2</source>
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
    <name>VideoManager</name>
    <message>
        <source>Window%1</source>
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
</context>
</TS>
