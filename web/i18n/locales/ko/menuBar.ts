import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Quorvane 열기',
  'menuBar.quit': 'Quorvane 종료',
  'menuBar.tooltipNone': 'Quorvane: 오늘 남은 일 없음',
  'menuBar.tooltip': { other: 'Quorvane: 오늘 남은 일 {count}개' },
  'menuBar.addPlaceholder': '오늘 할 일 추가',
  'menuBar.stillRunningTitle': 'Quorvane이 계속 실행 중이에요',
  'menuBar.stillRunningLinux': '시스템 트레이에 있어서 알림이 계속 울려요. 종료하려면 아이콘 메뉴를 열고 “Quorvane 종료”를 선택하세요.',
  'menuBar.settingTray': 'Quorvane을 시스템 트레이에 두기',
  'menuBar.hintLinux': '오늘의 할 일과 습관을 한 번의 클릭으로 보고, 창을 닫아도 알림이 계속 울려요.',
} satisfies TranslationTable;
