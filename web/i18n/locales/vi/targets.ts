import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': 'Đã thêm {step}. Còn {left}.',
  'targets.progressLine': '{done}/{total} {unit} · {percent}%',
  'targets.ratePerWeek': '{amount} mỗi tuần',
  'targets.ratePerDay': '{amount} mỗi ngày',
  'targets.targetReached': 'Đã đạt mục tiêu',
  'targets.overdueDueDate': 'Đã qua ngày đến hạn, còn {remaining}',
  'targets.overdueDeadline': 'Đã qua hạn chót, còn {remaining}',
  'targets.aheadByFinishesBy': 'Vượt {amount} · với {rate} sẽ xong trước {by}',
  'targets.onTrackFinishesBy': 'Đúng tiến độ · với {rate} sẽ xong trước {by}',
  'targets.behindByToFinishBy': 'Chậm {amount} · cần {rate} để xong trước {by}',
  'targets.behindThisWeek': 'Đang chậm: thêm {amount} trong tuần này để theo kịp tiến độ',
  'targets.behindBeforeDueDate': 'Đang chậm: {amount} mỗi ngày cho đến ngày đến hạn',
  'targets.behindBeforeDeadline': 'Đang chậm: {amount} mỗi ngày cho đến hạn chót',
  'targets.theHasPassedWithToGo': 'Đã qua ngày, còn {remaining}',
  'targets.greatJobAheadOfPace': 'Tuyệt lắm, bạn đang vượt tiến độ',
  'targets.onPaceWeek': 'Đúng tiến độ: {amount} mỗi tuần',
  'targets.onPaceDay': 'Đúng tiến độ: {amount} mỗi ngày',
  'targets.soFarNoDate': 'Đã làm {done}, chưa đặt ngày',
} satisfies TranslationTable;
