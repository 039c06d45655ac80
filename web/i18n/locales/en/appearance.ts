import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'System',
  'appearance.light': 'Light',
  'appearance.dark': 'Dark',
  'appearance.trueBlack': 'True black',
  'appearance.trueBlackHint': 'In dark mode, a pure black background: easier on OLED screens.',
  'appearance.customColour': 'Custom colour',
  'appearance.customColourHint': 'Any colour you like; lighter and darker shades follow from it.',
  'appearance.pickAColour': 'Pick a colour',
  'appearance.whichSideTheTickSitsOn': 'Which side of a task the tick box sits on.',
  'appearance.seasonal': 'Seasonal effects',
  'appearance.snowAgain': 'Let it snow again',
  'appearance.fireworksAgain': 'Fireworks again',
  'appearance.seasonalHint': 'Snow in December and fireworks at New Year.',
  'appearance.snowNote': 'Snow until {date} · you can switch it off in Settings → Appearance',
  'appearance.fireworksNote': 'Fireworks until {date} · you can switch them off in Settings → Appearance',
} satisfies TranslationTable;
