import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': 'Đánh dấu việc này — ứng dụng chỉ có vậy',
  'onboarding.addATaskByTypingExample': 'Thêm việc bằng cách gõ "gọi mẹ ngày mai 5 giờ chiều"',
  'onboarding.datesReadFromWhatYouType': 'Ngày, giờ và lặp lại được đọc từ những gì bạn gõ: "mỗi thứ Hai", "sau 3 ngày", "#công việc", "!cao".',
  'onboarding.haveALookInSettingsWhen': 'Xem qua phần cài đặt khi bạn rảnh',
} satisfies TranslationTable;
